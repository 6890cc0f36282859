/*
 * Runs a modal form for one level object and writes the fields back in a single assignment when
 * the user accepts. editObjectFields fills the widgets from the object's present values, with
 * positionBox making the two number fields. Until exec() returns the object is only read, so
 * cancelling needs no undo.
 */
#include "objectFields.h"

#include "enemies.h"
#include "gameLayout.h"
#include "objectEdits.h"
#include "palette.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

// The range goes in before the value because QSpinBox clamps setValue to the range in force, which
// starts as 0 to 99: a 300 set first would turn into 99. A position outside low to high is shown
// as the nearest limit.
QSpinBox* positionBox(QDialog* dialog, const char* name, int low, int high, int value)
{
    auto* box = new QSpinBox(dialog);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(low, high);
    box->setValue(value);
    return box;
}

} // namespace

bool editObjectFields(QWidget* parent, LevelObject* object, int objectCount)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("objectFields"));
    dialog.setWindowTitle(QCoreApplication::translate("ObjectFields", "物体属性"));
    auto* form = new QFormLayout(&dialog);

    auto* kind = new QComboBox(&dialog);
    kind->setObjectName(QStringLiteral("kind"));
    // Items are added in kind order from 0, so an item's index is the kind itself. Both
    // setCurrentIndex below and the reading of currentIndex after accepting depend on that.
    for (int k = 0; k < OBJECT_KIND_COUNT; ++k)
        kind->addItem(objectKindName(k));
    kind->setCurrentIndex(object->kind);
    form->addRow(QCoreApplication::translate("ObjectFields", "种类"), kind);

    QSpinBox* x = positionBox(&dialog, "x", OBJECT_X_MIN, OBJECT_X_MAX, object->x);
    QSpinBox* y = positionBox(&dialog, "y", OBJECT_Y_MIN, OBJECT_Y_MAX, object->y);
    form->addRow(QCoreApplication::translate("ObjectFields", "x（左边，像素）"), x);
    form->addRow(QString(), new QLabel(QCoreApplication::translate("ObjectFields", "范围 %1 到 %2").arg(OBJECT_X_MIN).arg(OBJECT_X_MAX)));
    form->addRow(QCoreApplication::translate("ObjectFields", "y（上边，像素）"), y);
    form->addRow(QString(), new QLabel(QCoreApplication::translate("ObjectFields", "范围 %1 到 %2；地面在 416").arg(OBJECT_Y_MIN).arg(OBJECT_Y_MAX)));
    // The count is only shown here; it does not hold back the edit.
    form->addRow(QString(), new QLabel(QCoreApplication::translate("ObjectFields", "本关 %1 个物体，游戏最多 %2 个").arg(objectCount).arg(ENEMY_LIST_SIZE)));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("ObjectFields", "确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("ObjectFields", "取消"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);

    // Escape and closing the window also end as not accepted, and *object keeps its old fields.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *object = LevelObject{kind->currentIndex(), x->value(), y->value()};
    return true;
}
