// SPDX-License-Identifier: GPL-3.0-or-later
// The two games that cannot be played without their library end the program when it does not
// open: the error box, then the end, before the window shows. The program really ends, so each
// case runs in a child process of this test.

#include "support/Fakes.h"
#include "ui/board/FieldTable.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <cstdio>

using namespace zw;
using namespace zw::test;

namespace {
const char* const kChildField = "ZW_TEST_INDISPENSABLE_FIELD";
const char* const kChildLibrary = "ZW_TEST_INDISPENSABLE_LIBRARY";

// In the child: makes the field's window with its library missing, reports on stdout what the
// player sees and which libraries were asked for, and answers the box.
int runChild(int field, const QString& library) {
    WindowParts rig;
    rig.shelf.missing.insert(library);

    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        std::printf("box %s|%s|%s\n", qPrintable(box->windowTitle()), qPrintable(box->text()),
                    qPrintable(rig.shelf.opened.join(',')));
        std::fflush(stdout);
        box->accept();
    });
    answer.start(10);
    std::unique_ptr<QDialog> window = fieldWindow(field)(rig.services, nullptr);
    std::printf("window made\n");
    return 0;
}
}  // namespace

class IndispensableTest : public QObject {
    Q_OBJECT
  private slots:
    void missingLibraryEndsTheProgram_data();
    void missingLibraryEndsTheProgram();
};

void IndispensableTest::missingLibraryEndsTheProgram_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("library");
    QTest::newRow("Olga's Gesangsstunde") << 5 << "OLGA05.DLL";
    QTest::newRow("Rozid") << 6 << "Abfall.dll";
}

void IndispensableTest::missingLibraryEndsTheProgram() {
    QFETCH(int, field);
    QFETCH(QString, library);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kChildField, QString::number(field));
    environment.insert(kChildLibrary, library);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 1);
    // The box comes before anything else is opened; no window is made.
    QCOMPARE(out, QStringLiteral("box Fehler|Fehler beim Laden der DLL. Spielabbruch "
                                 "erforderlich.\nBitte überprüfen Sie die Verzeichnispfade und "
                                 "wiederholen Sie ggf. die Programminstallation.|%1\n")
                      .arg(library));
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kChildField))
        return runChild(qEnvironmentVariableIntValue(kChildField),
                        qEnvironmentVariable(kChildLibrary));
    IndispensableTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_indispensable.moc"
