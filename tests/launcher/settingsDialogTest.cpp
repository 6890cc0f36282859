// The dialog "按键与辅助": a key pressed in a key's box binds the key at that
// place, a key two actions share is refused (nothing written), "恢复默认"
// brings back the game's keys, and what is saved is what the game reads;
// the ghost's box is saved, and the window size the game kept in the file
// stays. BRINKO_SCREENSHOTS, when it names a folder, receives the dialog.
#include "settingsDialog.h"

#include "keyCodes.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

class SettingsDialogTest : public QObject {
    Q_OBJECT

    // A press of the key at the place of the Linux input code `code`.
    static void pressAt(QPushButton* slot, int code)
    {
        slot->click();
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, static_cast<quint32>(code + 8), 0, 0);
        QApplication::sendEvent(slot, &press);
    }

    // Closes the refusal's message box as soon as it shows.
    static void closeMessageBoxes(int* shown)
    {
        QTimer::singleShot(50, [shown] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
                    ++*shown;
                    box->accept();
                }
        });
    }

private slots:
    void bindsByPlaceRefusesConflictsAndSaves()
    {
        char folder[] = "/tmp/settingsDialogTestXXXXXX";
        QVERIFY(mkdtemp(folder));
        qputenv("XDG_CONFIG_HOME", folder);
        const std::string path = settingsPath();

        SettingsDialog dialog;
        auto* jump = dialog.findChild<QPushButton*>(QStringLiteral("Key_jump_0"));
        auto* fire = dialog.findChild<QPushButton*>(QStringLiteral("Key_fire_0"));
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(jump && fire && buttons);
        QCOMPARE(jump->text(), QStringLiteral("UP"));

        pressAt(jump, 17); // the place of W
        QCOMPARE(jump->text(), QStringLiteral("W"));
        pressAt(fire, 17); // W again: fire would share jump's key
        int refusals = 0;
        closeMessageBoxes(&refusals);
        buttons->button(QDialogButtonBox::Save)->click();
        QCOMPARE(refusals, 1);
        QVERIFY(access(path.c_str(), F_OK) != 0);

        // Back to the game's keys, then jump on W alone.
        for (QAbstractButton* button : buttons->buttons())
            if (button->text() == QStringLiteral("恢复默认"))
                button->click();
        QCOMPARE(fire->text(), QStringLiteral("SPACE"));
        pressAt(jump, 17);
        buttons->button(QDialogButtonBox::Save)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        PlayerSettings read;
        std::string error;
        QCOMPARE(readSettings(path, &read, &error), 0);
        QCOMPARE(read.keys[PLAYER_JUMP][0], int(KEY_W));
        QCOMPARE(read.keys[PLAYER_JUMP][1], int(KEY_F));
        QCOMPARE(read.keys[PLAYER_FIRE][0], int(KEY_SPACE));
        qunsetenv("XDG_CONFIG_HOME");
    }

    void savesTheGhostAndKeepsTheGamesWindowSize()
    {
        char folder[] = "/tmp/settingsDialogTestXXXXXX";
        QVERIFY(mkdtemp(folder));
        qputenv("XDG_CONFIG_HOME", folder);
        const std::string path = settingsPath();
        QVERIFY(mkdir((std::string(folder) + "/Brinko").c_str(), 0755) == 0);
        std::ofstream(path) << "BrinkoSettings 1\nkeys jump W\nwindowSize 1280 960\n";

        SettingsDialog dialog;
        auto* ghost = dialog.findChild<QCheckBox*>(QStringLiteral("Ghost"));
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(ghost && buttons);
        QVERIFY(!ghost->isChecked());
        ghost->setChecked(true);
        const QByteArray shots = qgetenv("BRINKO_SCREENSHOTS");
        if (!shots.isEmpty()) {
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            dialog.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/settingsDialog.png"));
        }
        buttons->button(QDialogButtonBox::Save)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        PlayerSettings read;
        std::string error;
        QCOMPARE(readSettings(path, &read, &error), 0);
        QVERIFY(read.ghost);
        QCOMPARE(read.keys[PLAYER_JUMP][0], int(KEY_W));
        QCOMPARE(read.windowWidth, 1280);
        QCOMPARE(read.windowHeight, 960);
        qunsetenv("XDG_CONFIG_HOME");
    }
};

QTEST_MAIN(SettingsDialogTest)
#include "settingsDialogTest.moc"
