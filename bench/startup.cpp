// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the game as a ratio against the floor program, both started in turns in one run.
// Absolute times on a shared machine say little from one run to the next; the ratio does.
//
// Each start runs from a folder that was never started before and holds the program's files
// but no "Highscore.zwh" or "Settings.ini", as on a first start. A start is timed from the
// spawn of the process to the first frame drawn into the window "Zwiebeltanz! V1.0", as the
// X server's damage report tells it: a window that is mapped early and painted late gains
// nothing. The time the window was mapped is shown beside it.
//
// Usage: zwbench_startup <game folder> <floor program> <starts of each> <scratch folder> [program]
//        zwbench_startup --first-frame <game folder> <scratch folder> <picture.ppm>
// The second form starts the game once, stops it the moment its first frame is drawn and
// saves the screen, so that first frames can be compared before and after a change.
// With a program name, that program of the game folder is started in the game's place and named
// in the report: another window with the board's title, measured against the same floor.

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

const std::string kTitle = "Zwiebeltanz! V1.0";
constexpr int kTimeoutMs = 30000;

double nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "zwbench_startup: %s\n", message.c_str());
    std::exit(1);
}

struct Timing {
    double mapped = 0;   // ms from spawn to the window being mapped
    double painted = 0;  // ms from spawn to its first drawn frame
    double cpu = 0;      // ms of processor time all its threads had used by then
    double faults = 0;   // page faults of all its threads by then
};

// Processor time of all threads of a process so far, from the scheduler's own count, which is
// exact where the tick-based figures count in 10 ms steps.
double cpuMs(pid_t pid) {
    double ns = 0;
    const fs::path tasks = fs::path("/proc") / std::to_string(pid) / "task";
    std::error_code gone;
    for (const fs::directory_entry& task : fs::directory_iterator(tasks, gone)) {
        std::ifstream in(task.path() / "schedstat");
        double run = 0;
        if (in >> run) ns += run;
    }
    return ns / 1e6;
}

// Page faults of all threads of a process so far (minor and major). Each one costs the same
// from run to run, unlike time: the count shows what a change does to the memory a start
// touches, on a machine where a fault is dear.
double faultCount(pid_t pid) {
    std::ifstream in(fs::path("/proc") / std::to_string(pid) / "stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The program's name, in parentheses, may hold spaces; the fields follow the last ")".
    const std::size_t named = stat.rfind(')');
    if (named == std::string::npos) return 0;
    std::istringstream fields(stat.substr(named + 1));
    std::string field;
    double minor = 0, major = 0;
    for (int i = 1; i <= 10 && fields >> field; ++i) {
        if (i == 8) minor = std::stod(field);
        if (i == 10) major = std::stod(field);
    }
    return minor + major;
}

// Watches the X server for the titled window of a program it starts.
class Watcher {
  public:
    Watcher() : c_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(c_)) fail("cannot connect to the X server");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c_, &xcb_damage_id);
        if (!damage || !damage->present) fail("the X server has no DAMAGE extension");
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(c_, xcb_damage_query_version(c_, 1, 1), nullptr));
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c_);
    }
    ~Watcher() { xcb_disconnect(c_); }
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;

    // The screen as it is now, as a binary PPM.
    void saveScreen(const fs::path& file) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        const int w = screen->width_in_pixels, h = screen->height_in_pixels;
        xcb_get_image_reply_t* image =
            xcb_get_image_reply(c_,
                                xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, 0, 0,
                                              uint16_t(w), uint16_t(h), ~0u),
                                nullptr);
        if (!image || xcb_get_image_data_length(image) < w * h * 4)
            fail("cannot read the screen (a 24-bit screen is needed)");
        const uint8_t* p = xcb_get_image_data(image);
        std::ofstream out(file, std::ios::binary);
        out << "P6\n" << w << ' ' << h << "\n255\n";
        for (int i = 0; i < w * h; ++i, p += 4) out << p[2] << p[1] << p[0];  // BGRX
        free(image);
    }

    // Starts program and stops it the moment its first frame is drawn; the caller ends it.
    pid_t startAndFreeze(const fs::path& program) {
        frozen_ = true;
        start(program);
        return lastPid_;
    }

    Timing start(const fs::path& program) {
        windows_.clear();
        target_ = XCB_NONE;
        const std::string path = program.string();
        char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
        const double spawned = nowMs();
        pid_t pid = 0;
        if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ) != 0)
            fail("cannot start " + path);
        std::optional<Timing> timing = wait(spawned);
        if (timing) {
            timing->cpu = cpuMs(pid);
            timing->faults = faultCount(pid);
        }
        if (frozen_ && timing) {
            kill(pid, SIGSTOP);
            frozen_ = false;
            lastPid_ = pid;
            return *timing;
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        if (!timing) fail(path + " showed no window within " + std::to_string(kTimeoutMs) + " ms");
        return *timing;
    }

  private:
    std::optional<Timing> wait(double spawned) {
        Timing timing;
        pollfd fd{xcb_get_file_descriptor(c_), POLLIN, 0};
        while (nowMs() - spawned < kTimeoutMs) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
                const bool done = handle(event, spawned, timing);
                free(event);
                if (done) return timing;
            }
            if (xcb_connection_has_error(c_)) fail("lost the X server");
            poll(&fd, 1, 100);
        }
        return std::nullopt;
    }

    bool handle(const xcb_generic_event_t* event, double spawned, Timing& timing) {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* e = reinterpret_cast<const xcb_create_notify_event_t*>(event);
            if (e->parent != root_) return false;
            // Watch every new top-level window from its creation, before it can draw.
            windows_.insert(e->window);
            xcb_damage_create(c_, xcb_generate_id(c_), e->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(c_);
        } else if (type == XCB_MAP_NOTIFY) {
            const auto* e = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            if (target_ == XCB_NONE && windows_.count(e->window) && title(e->window) == kTitle) {
                target_ = e->window;
                timing.mapped = nowMs() - spawned;
            }
        } else if (type == damageEvent_) {
            const auto* e = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
            if (target_ != XCB_NONE && e->drawable == target_) {
                timing.painted = nowMs() - spawned;
                return true;
            }
        }
        return false;
    }

    std::string title(xcb_window_t window) {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, window, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 64), nullptr);
        std::string name;
        if (reply) {
            name.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                        std::size_t(xcb_get_property_value_length(reply)));
            free(reply);
        }
        return name;
    }

    xcb_connection_t* c_;
    xcb_window_t root_ = XCB_NONE;
    uint8_t damageEvent_ = 0;
    std::set<xcb_window_t> windows_;
    xcb_window_t target_ = XCB_NONE;
    bool frozen_ = false;
    pid_t lastPid_ = 0;
};

// What a first start finds: the program and the files it ships with, nothing it writes itself.
bool shipped(const fs::path& file, const std::string& program) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char ch) { return char(std::tolower(ch)); });
    return file.filename() == program || ext == ".dll" || ext == ".rcc";
}

// A new folder with the shipped files of `from`; hard links, so that every start reads the
// same bytes without copying them.
fs::path freshFolder(const fs::path& scratch, const std::string& name, const fs::path& from,
                     const std::string& program) {
    const fs::path folder = scratch / name;
    fs::create_directories(folder);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        if (!entry.is_regular_file() || !shipped(entry.path(), program)) continue;
        const fs::path to = folder / entry.path().filename();
        std::error_code linked;
        fs::create_hard_link(entry.path(), to, linked);
        if (linked) fs::copy_file(entry.path(), to);
    }
    if (!fs::exists(folder / program)) fail(program + " is not in " + from.string());
    return folder / program;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 5 && std::string(argv[1]) == "--first-frame") {
        const fs::path scratch = fs::absolute(argv[3]);
        Watcher watcher;
        const pid_t pid = watcher.startAndFreeze(
            freshFolder(scratch, "first-frame", fs::absolute(argv[2]), "zwiebeltanz"));
        watcher.saveScreen(argv[4]);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        fs::remove_all(scratch);
        return 0;
    }
    if (argc != 5 && argc != 6)
        fail(
            "usage: zwbench_startup <game folder> <floor program> <starts> <scratch folder> "
            "[program]");
    const fs::path gameFolder = fs::absolute(argv[1]);
    const std::string gameProgram = argc == 6 ? argv[5] : "zwiebeltanz";
    const std::string gameName = argc == 6 ? gameProgram : "game";
    const fs::path floorProgram = fs::absolute(argv[2]);
    const int starts = std::atoi(argv[3]);
    const fs::path scratch = fs::absolute(argv[4]);
    if (starts < 1) fail("at least one start");
    fs::create_directories(scratch);

    Watcher watcher;
    int folders = 0;
    auto startGame = [&] {
        return watcher.start(
            freshFolder(scratch, "game" + std::to_string(++folders), gameFolder, gameProgram));
    };
    auto startFloor = [&] {
        return watcher.start(freshFolder(scratch, "floor" + std::to_string(++folders),
                                         floorProgram.parent_path(),
                                         floorProgram.filename().string()));
    };
    // One start of each first, not counted: the shared libraries and font caches come into
    // memory once for both.
    startGame();
    startFloor();

    std::vector<double> game, floor, ratio, gameMapped, floorMapped, gameCpu, floorCpu, gameFaults,
        floorFaults;
    std::printf("start  %s ms (mapped, cpu, faults)  floor ms (mapped, cpu, faults)  ratio\n",
                gameName.c_str());
    for (int i = 0; i < starts; ++i) {
        // Alternate which one goes first, so neither always follows the other.
        Timing g, f;
        if (i % 2 == 0) {
            g = startGame();
            f = startFloor();
        } else {
            f = startFloor();
            g = startGame();
        }
        game.push_back(g.painted);
        floor.push_back(f.painted);
        gameMapped.push_back(g.mapped);
        floorMapped.push_back(f.mapped);
        gameCpu.push_back(g.cpu);
        floorCpu.push_back(f.cpu);
        gameFaults.push_back(g.faults);
        floorFaults.push_back(f.faults);
        ratio.push_back(g.painted / f.painted);
        std::printf("%5d  %7.0f (%5.0f, %4.0f, %5.0f)     %7.0f (%5.0f, %4.0f, %5.0f)    %5.2f\n",
                    i + 1, g.painted, g.mapped, g.cpu, g.faults, f.painted, f.mapped, f.cpu,
                    f.faults, ratio.back());
    }
    std::printf(
        "start-up to the first frame, %d starts each in turns, each from a new folder: %s "
        "median %.0f ms (mapped %.0f, processor %.0f, page faults %.0f), floor median %.0f ms "
        "(mapped %.0f, processor %.0f, page faults %.0f), median ratio %.2f (%.2f to %.2f)\n",
        starts, gameName.c_str(), median(game), median(gameMapped), median(gameCpu),
        median(gameFaults), median(floor), median(floorMapped), median(floorCpu),
        median(floorFaults), median(ratio), *std::min_element(ratio.begin(), ratio.end()),
        *std::max_element(ratio.begin(), ratio.end()));
    fs::remove_all(scratch);
    return 0;
}
