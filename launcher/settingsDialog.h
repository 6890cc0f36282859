// The dialog "按键与辅助": the player's keys (up to two an action, each set
// by pressing it: the key's place counts, not its letter), one controller
// button an action, pausing when the window loses the focus, the ghost of
// the best run, and the assist (game speed, no harm). Two actions sharing a key or a button are refused;
// "恢复默认" brings back the game's own keys. Saved with the safe write in
// $XDG_CONFIG_HOME/Brinko/settings.txt, which the game reads at its start.
#pragma once

#include "playerSettings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

class SettingsDialog : public QDialog {
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget* parent = nullptr);

    PlayerSettings settings;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showSettings(const PlayerSettings& shown);
    void save();

    QPushButton* keyButtons[PLAYER_ACTION_COUNT][KEYS_PER_ACTION];
    QComboBox* buttonBoxes[PLAYER_ACTION_COUNT];
    QCheckBox* pauseOnFocusLoss;
    QComboBox* speed;
    QCheckBox* noHarm;
    QCheckBox* ghost;
};

// The game key at the place of the X keycode `nativeScanCode`, or NO_KEY.
int gameKeyAtPlace(quint32 nativeScanCode);
