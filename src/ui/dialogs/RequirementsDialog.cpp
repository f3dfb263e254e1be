// SPDX-License-Identifier: GPL-3.0-or-later
#include "RequirementsDialog.h"

#include "rules/files/Profile.h"

#include <QLabel>

#include <iterator>

namespace zw {

namespace {

// A spin box's allowed range and its label, as UTF-8 text converted when the label is made.
struct Field {
    int minimum, maximum;
    const char* label;
};

// In the order of kRequirementFields, which is also the order of the dialog's fields.
const Field kFields[] = {
    {4, 8, "Erforderliche Anzahl an Sechsen (4-8):"},
    {10, 25, "Tonsequenzlänge (10-25)"},
    {90, 180, "Verfügbare Zeit (90-180 Sekunden):"},
    {15, 30, "Erforderliche Anzahl an Treffern (15-30):"},
    {10, 20, "Maximale Anzahl an Fehlern (10-20):"},
    {15, 30, "Erforderliche Anzahl an Treffern (15-30):"},
    {10, 20, "Maximale Anzahl an Fehlern (10-20):"},
};
// Adding a requirement to kRequirementFields without a row here, or the reverse, stops the build
// instead of indexing past the table.
static_assert(std::size(kFields) == kRequirementFields.size());

}  // namespace

// A 446 by 361 window in red with yellow text; state_ is a non-const reference because OK writes
// the game's Requirements.
RequirementsDialog::RequirementsDialog(Services& services, QWidget* parent)
    : OptionDialog(parent, QStringLiteral("Anforderungen"), QSize(446, 361), QColor(255, 0, 0),
                   Qt::yellow),
      state_(services.state) {
    setObjectName(QStringLiteral("RequirementsDialog"));
    heading(QStringLiteral("Anforderungen"), 36, 32);
    explanation(
        QStringLiteral("Wenn Ihnen einzelne Spiele zu leicht oder zu schwer sind, können "
                       "Sie an dieser Stelle die \r\nvom Programm gestellten Anforderungen "
                       "in gewissen Grenzen variieren.\r\nDamit Sie die Einstellungen nicht "
                       "jedesmal neu vornehmen müssen, können Sie diese Ein-\r\nstellungen "
                       "auch speichern."),
        QRect(0, 36, 446, 56));

    // A group is a framed box holding the consecutive fields first to first + count - 1 of
    // kFields.
    struct Group {
        const char* title;
        QRect rect;
        int first, count;
    };
    // The runs 0, 1, 2, 3 to 4 and 5 to 6 cover the seven fields once each. The left column's
    // 65-high frames sit 72 apart (y 96, 168, 240); the right column's 101-high frames hold two
    // rows.
    const Group groups[5] = {
        {"Dezov Oziroz", QRect(0, 96, 217, 65), 0, 1},
        {"Olgas Gesangsstunde", QRect(0, 168, 217, 65), 1, 1},
        {"Ridozazovi's Rache", QRect(0, 240, 217, 65), 2, 1},
        {"Rozid", QRect(224, 96, 217, 101), 3, 2},
        {"Daz-Udivar", QRect(224, 204, 217, 101), 5, 2},
    };
    for (int g = 0; g < 5; ++g) {
        const Group& spec = groups[g];
        const QString title = QString::fromUtf8(spec.title);
        QGroupBox* box = group(QStringLiteral("GroupBox%1").arg(g + 1), title, spec.rect);
        for (int k = 0; k < spec.count; ++k) {
            const int i = spec.first + k;
            const Field& field = kFields[i];
            const QString text = QString::fromUtf8(field.label);
            // Label numbers start at 3 because heading and explanation already took Label1 and
            // Label2. Row k puts its label at y 16 + 40k and its box 16 below: for k = 1, the
            // label is at 56 and the box at 72, ending at 93, inside a 101-high frame.
            QLabel* l = label(box, QStringLiteral("Label%1").arg(i + 3), text, {8, 16 + 40 * k});
            requirementBoxes[i] = new QSpinBox(box);
            requirementBoxes[i]->setObjectName(QStringLiteral("sp%1").arg(i + 1));
            requirementBoxes[i]->setGeometry(8, 32 + 40 * k, 49, 21);
            requirementBoxes[i]->setFont(gameFont({.pixels = 11}));
            // The range is the only limit on values: shown() reads spin boxes that cannot leave
            // it, so OK and "Profil speichern" always hand on values inside each field's range.
            requirementBoxes[i]->setRange(field.minimum, field.maximum);
            // The label says what it counts; the group says for which game, since Rozid and
            // Daz-Udivar ask the same questions.
            requirementBoxes[i]->setAccessibleName(text);
            requirementBoxes[i]->setAccessibleDescription(title);
            l->setBuddy(requirementBoxes[i]);
        }
    }

    loadButton = makeButton(QStringLiteral("BitBtn1"), QStringLiteral("Profil laden"),
                            QRect(8, 320, 105, 25));
    saveButton = makeButton(QStringLiteral("BitBtn2"), QStringLiteral("Profil speichern"),
                            QRect(116, 320, 105, 25));
    okButton = makeOkButton(QStringLiteral("BitBtn3"), QRect(224, 320, 105, 25));
    cancelButton = makeCancelButton(QStringLiteral("BitBtn4"), QRect(332, 320, 105, 25));
    connect(loadButton, &QPushButton::clicked, this, &RequirementsDialog::loadProfile);
    connect(saveButton, &QPushButton::clicked, this, &RequirementsDialog::saveProfile);
    connect(okButton, &QPushButton::clicked, this, &RequirementsDialog::applyAndClose);

    // The fields start from the game's current Requirements, so Cancel leaves them as they were.
    showValues(state_.Requirements);
}

// Field i is written to the Requirements member that kRequirementFields[i] points to; that shared
// order is what ties each spin box to its member.
Requirements RequirementsDialog::shown() const {
    Requirements r;
    for (int i = 0; i < kRequirementCount; ++i)
        r.*kRequirementFields[i] = requirementBoxes[i]->value();
    return r;
}

// Both the game's values and a loaded profile's values reach the fields only through here.
void RequirementsDialog::showValues(const Requirements& r) {
    // A value outside a field's range shows as the nearest one the field allows.
    for (int i = 0; i < kRequirementCount; ++i)
        requirementBoxes[i]->setValue(r.*kRequirementFields[i]);
}

void RequirementsDialog::loadProfile() {
    const QString file = chooseGameFile(this, state_, profileFiles(FileChoice::Open));
    // An empty name means the file dialog was cancelled.
    if (file.isEmpty()) return;
    Requirements loaded;
    QString failure;
    // On a failed read, `loaded` is never shown, so the fields keep what they held before the
    // error box.
    if (!readProfile(file, loaded, &failure)) {
        Boxes::error(this, failure);
        return;
    }
    // Loading changes only the fields; the game's Requirements change on OK alone, so Cancel after
    // a load drops the loaded values.
    showValues(loaded);
}

void RequirementsDialog::saveProfile() {
    const QString file =
        chooseGameFile(this, state_, profileFiles(FileChoice::SaveWithoutQuestion));
    if (file.isEmpty()) return;
    QString failure;
    // Whether the write succeeds or fails, the window stays open and the game's Requirements are
    // untouched.
    if (!writeProfile(file, shown(), &failure)) Boxes::error(this, failure);
}

void RequirementsDialog::applyAndClose() {
    // The whole Requirements value is replaced at once from the fields; nothing else in state_ is
    // written.
    state_.Requirements = shown();
    finish();
}

}  // namespace zw
