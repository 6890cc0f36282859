/*
 * Lets the player edit keys, controller buttons and assist options, and writes them to the
 * settings file. The constructor builds the widgets and fills them from the saved settings through
 * showSettings. Until save, edits live only in the widgets: the "key" property of each key slot,
 * the item data of the boxes and the state of the check boxes. A clicked slot waits, and
 * eventFilter turns the next usable key press into its key. save gathers the widgets, refuses
 * conflicts, and closes the dialog only after the file is written.
 */
#include "settingsDialog.h"

#include "keyCodes.h"
#include "safeWrite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Indexed by action like actionNames and the settings' arrays, so the order must stay the same in
// all of them. The texts are only marked here and translated by tr when shown.
const char* const actionLabels[PLAYER_ACTION_COUNT] = {
    QT_TRANSLATE_NOOP("SettingsDialog", "向左"), QT_TRANSLATE_NOOP("SettingsDialog", "向右"),
    QT_TRANSLATE_NOOP("SettingsDialog", "跳"), QT_TRANSLATE_NOOP("SettingsDialog", "发射"),
    QT_TRANSLATE_NOOP("SettingsDialog", "暂停")};
// The controller's buttons 0 to 9 as the game counts them.
const char* const buttonLabels[10] = {"A", "B", "X", "Y",
    QT_TRANSLATE_NOOP("SettingsDialog", "左肩键"), QT_TRANSLATE_NOOP("SettingsDialog", "右肩键"), "Back", "Start",
    QT_TRANSLATE_NOOP("SettingsDialog", "左摇杆按下"), QT_TRANSLATE_NOOP("SettingsDialog", "右摇杆按下")};
// In percent; each value is also its item's data, by which showSettings finds the saved speed.
const int speeds[] = {100, 80, 60, 50};
const int KEY_ROLE = Qt::UserRole;
// Has to differ from NO_KEY and from each GameKey, since eventFilter and save recognise a waiting
// slot by this value alone.
const int WAITING = -3; // a key slot waiting for its key

// Linux input codes of the game's keys (an X keycode less 8 on an evdev
// server): the key's place on the keyboard, whatever its layout.
const struct {
    int code;
    GameKey key;
} places[] = {
    {103, KEY_UP}, {108, KEY_DOWN}, {105, KEY_LEFT}, {106, KEY_RIGHT}, {30, KEY_A}, {32, KEY_D}, {17, KEY_W},
    {31, KEY_S}, {57, KEY_SPACE}, {29, KEY_LCONTROL}, {42, KEY_LSHIFT}, {15, KEY_TAB}, {44, KEY_Z}, {45, KEY_X},
    {46, KEY_C}, {47, KEY_V}, {33, KEY_F}, {34, KEY_G}, {35, KEY_H}, {36, KEY_J}, {37, KEY_K}, {38, KEY_L},
    {25, KEY_P}, {119, KEY_PAUSE},
};

// The two special values are sorted out first, because any other key is used directly as an index
// into gameKeyNames.
QString keyText(int key)
{
    return key == NO_KEY ? SettingsDialog::tr("（无）") : key == WAITING ? SettingsDialog::tr("请按键...") : QString::fromLatin1(gameKeyNames[key]);
}

}  // namespace

// Compares with the 8 added back: scan code 38 matches input code 30 and gives KEY_A, whatever
// letter the layout prints there. A place not in the table gives NO_KEY.
int gameKeyAtPlace(quint32 nativeScanCode)
{
    for (const auto& place : places)
        if (nativeScanCode == static_cast<quint32>(place.code + 8))
            return place.key;
    return NO_KEY;
}

SettingsDialog::SettingsDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("SettingsDialog"));
    setWindowTitle(tr("按键与辅助"));
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("动作"), this), 0, 0);
    grid->addWidget(new QLabel(tr("按键"), this), 0, 1, 1, 2);
    grid->addWidget(new QLabel(tr("手柄按钮"), this), 0, 3);
    for (int a = 0; a < PLAYER_ACTION_COUNT; ++a) {
        grid->addWidget(new QLabel(tr(actionLabels[a]), this), a + 1, 0);
        for (int i = 0; i < KEYS_PER_ACTION; ++i) {
            QPushButton* slot = new QPushButton(this);
            slot->setObjectName(QStringLiteral("Key_%1_%2").arg(actionNames[a]).arg(i));
            slot->setToolTip(tr("点击后按下新的键；Delete 清除"));
            // The dialog sees a slot's key presses before the button does; otherwise Space would
            // click the slot again instead of being assigned.
            slot->installEventFilter(this);
            // Only marks the slot. Nothing resets the others, so several can wait at once, and the
            // one with the focus takes the key.
            connect(slot, &QPushButton::clicked, this, [slot] {
                slot->setProperty("key", WAITING);
                slot->setText(keyText(WAITING));
            });
            keyButtons[a][i] = slot;
            grid->addWidget(slot, a + 1, 1 + i);
        }
        QComboBox* box = new QComboBox(this);
        // The item data, not the row, is the setting: button 0 stands in row 2, after the two
        // special choices.
        box->addItem(tr("（原有设置）"), DEFAULT_BUTTONS);
        box->addItem(tr("（无）"), NO_BUTTON);
        for (int b = 0; b < 10; ++b)
            box->addItem(QStringLiteral("%1  %2").arg(b).arg(tr(buttonLabels[b])), b);
        buttonBoxes[a] = box;
        grid->addWidget(box, a + 1, 3);
    }
    pauseOnFocusLoss = new QCheckBox(tr("失去焦点时暂停"), this);
    ghost = new QCheckBox(tr("显示最佳成绩的影子"), this);
    ghost->setObjectName(QStringLiteral("Ghost"));
    ghost->setToolTip(tr("关卡有最佳记录时，游戏中同时显示那次的主角，终点时显示领先或落后的时间"));
    speed = new QComboBox(this);
    for (int percent : speeds)
        speed->addItem(tr("游戏速度 %1 %").arg(percent), percent);
    noHarm = new QCheckBox(tr("不会受伤"), this);
    auto* assist = new QHBoxLayout;
    assist->addWidget(new QLabel(tr("辅助模式："), this));
    assist->addWidget(speed);
    assist->addWidget(noHarm);
    assist->addStretch(1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    QPushButton* defaults = buttons->addButton(tr("恢复默认"), QDialogButtonBox::ResetRole);
    // Changes the widgets only; the file keeps the old settings until save, and Cancel still
    // discards the defaults.
    connect(defaults, &QPushButton::clicked, this, [this] { showSettings(defaultSettings()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &SettingsDialog::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(pauseOnFocusLoss);
    layout->addWidget(ghost);
    layout->addLayout(assist);
    layout->addWidget(new QLabel(tr("辅助模式的通关单独记录，不计最佳成绩。"), this));
    layout->addWidget(buttons);

    std::string error;
    readSettings(settingsPath(), &settings, &error);
    showSettings(settings);
}

// Sets property and text together: save reads the property, the text is just for the player. A
// slot still waiting for a key stops waiting.
void SettingsDialog::showSettings(const PlayerSettings& shown)
{
    for (int a = 0; a < PLAYER_ACTION_COUNT; ++a) {
        for (int i = 0; i < KEYS_PER_ACTION; ++i) {
            keyButtons[a][i]->setProperty("key", shown.keys[a][i]);
            keyButtons[a][i]->setText(keyText(shown.keys[a][i]));
        }
        buttonBoxes[a]->setCurrentIndex(buttonBoxes[a]->findData(shown.button[a]));
    }
    pauseOnFocusLoss->setChecked(shown.pauseOnFocusLoss);
    speed->setCurrentIndex(speed->findData(shown.assistSpeed));
    noHarm->setChecked(shown.assistNoHarm);
    ghost->setChecked(shown.ghost);
}

// Handles key presses on a waiting slot only; everything else goes to the base class. Returning
// true keeps the press from the button and the dialog, so Escape, which is not in the table, does
// not close the dialog while a slot waits.
bool SettingsDialog::eventFilter(QObject* watched, QEvent* event)
{
    auto* slot = qobject_cast<QPushButton*>(watched);
    if (!slot || event->type() != QEvent::KeyPress || slot->property("key").toInt() != WAITING)
        return QDialog::eventFilter(watched, event);
    auto* press = static_cast<QKeyEvent*>(event);
    int key = gameKeyAtPlace(press->nativeScanCode());
    // Tested before the NO_KEY branch, since Delete has no place in the table and would otherwise
    // be ignored as unreadable.
    if (press->key() == Qt::Key_Delete || press->key() == Qt::Key_Backspace)
        key = NO_KEY;
    else if (key == NO_KEY)
        return true; // a key the game cannot read: still waiting
    slot->setProperty("key", key);
    slot->setText(keyText(key));
    return true;
}

// Works on a copy, so a refused or failed save leaves settings as it was and the dialog open with
// the player's choices.
void SettingsDialog::save()
{
    // What the dialog does not show (the game's window size) stays as read.
    PlayerSettings chosen = settings;
    for (int a = 0; a < PLAYER_ACTION_COUNT; ++a) {
        for (int i = 0; i < KEYS_PER_ACTION; ++i) {
            const int key = keyButtons[a][i]->property("key").toInt();
            // A slot clicked but never given a key is saved as empty; its former key is not
            // restored.
            chosen.keys[a][i] = key == WAITING ? NO_KEY : key;
        }
        chosen.button[a] = buttonBoxes[a]->currentData().toInt();
    }
    // Buttons are the old set or each its own: a mix of both is no set.
    bool anyGiven = false;
    // All boxes are looked at before any is changed. Choosing no button counts as given too.
    for (int button : chosen.button)
        anyGiven = anyGiven || button != DEFAULT_BUTTONS;
    // With one action on button 3 and the rest on the old set, the rest become NO_BUTTON; with all
    // on the old set nothing changes.
    for (int& button : chosen.button)
        if (anyGiven && button == DEFAULT_BUTTONS)
            button = NO_BUTTON;
    chosen.pauseOnFocusLoss = pauseOnFocusLoss->isChecked();
    chosen.assistSpeed = speed->currentData().toInt();
    chosen.assistNoHarm = noHarm->isChecked();
    chosen.ghost = ghost->isChecked();
    // Checked after the replacement above, so the values compared are those that would be written.
    // A negative result means no conflict; otherwise it is the index of the action to name.
    const int conflict = conflictingAction(chosen);
    if (conflict >= 0) {
        QMessageBox::warning(this, windowTitle(),
            tr("“%1”的键或按钮已被别的动作使用，请换一个。").arg(tr(actionLabels[conflict])));
        return;
    }
    const std::string path = settingsPath();
    // The folder may not exist before the first save.
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).path());
    WriteFailure failure;
    // An empty path counts as a failure and is never passed to the write.
    if (path.empty() || writeFileSafely(path, formatSettings(chosen), &failure) != 0) {
        QMessageBox::warning(this, windowTitle(),
            tr("无法保存设置：%1").arg(QString::fromStdString(writeFailureText(failure))));
        return;
    }
    settings = chosen;
    accept();
}
