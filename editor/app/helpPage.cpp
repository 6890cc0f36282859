/*
 * Builds the help text from translated HTML paragraphs and shows it in a modal message box. The
 * tile, pipe and object names with their keys come from the palette, and the object limit and the
 * levels folder from the code that defines them, so these follow a change by themselves. The other
 * shortcuts are written out in the paragraphs and have to be kept in step by hand.
 */
#include "helpPage.h"

#include "enemies.h"
#include "palette.h"
#include "userFolders.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>

namespace {

QString helpText()
{
    QStringList tiles, pipes, objects;
    for (const PaletteEntry& e : paletteEntries()) {
        // Every kind other than TILE and PIPE lands among the objects, so a new ToolKind would be
        // listed there until it gets a branch of its own.
        QStringList* list = e.kind == ToolKind::TILE ? &tiles : e.kind == ToolKind::PIPE ? &pipes : &objects;
        // Passing both texts in one arg call fills the places in a single pass, so a percent sign
        // in a name or key is not taken for another place.
        list->append(QStringLiteral("%1 %2").arg(paletteName(e), QString::fromLatin1(e.key)));
    }
    const QString separator = QCoreApplication::translate("HelpPage", "、");
    // A paragraph a text, so that each translates on its own.
    const QString paragraphs[] = {
        QCoreApplication::translate("HelpPage", "<h3>Brinko 关卡编辑器</h3>"),
        QCoreApplication::translate("HelpPage", "<p><b>画图：</b>在左边选一种方块（%1）、水管（%2）或物体（%3），括号里是它的键。左键画，拖动画一条线；按住 Shift 拖动填满一个矩形。右键擦除（Shift+右键拖动擦除矩形）。水管总是整根放下：点的格子是水管的左下角。</p>")
            .arg(tiles.join(separator), pipes.join(separator), objects.join(separator)),
        QCoreApplication::translate("HelpPage", "<p><b>物体：</b>左键点物体选中它，拖动移动它，Delete 删除；右键点物体修改它的属性。一关最多 %1 个物体。物体对齐格子并站到下面的地面上；按住 Shift 可以随意摆放。</p>")
            .arg(ENEMY_LIST_SIZE),
        QCoreApplication::translate("HelpPage", "<p><b>取色和填充：</b>中键（或 Alt+左键）选中鼠标下的方块、水管或物体；Ctrl+Shift+左键把相连的同一种方块换成选中的方块。</p>"),
        QCoreApplication::translate("HelpPage", "<p><b>复制：</b>按住 Ctrl 拖动圈出一块，Ctrl+C 复制，Ctrl+V 粘贴到鼠标所在的格子。</p>"),
        QCoreApplication::translate("HelpPage", "<p><b>查看：</b>滚轮左右滚动，Shift+滚轮上下滚动，Ctrl+1/2/3 放大，G 显示或隐藏网格；点上方的整关缩略图跳到那里。</p>"),
        QCoreApplication::translate("HelpPage", "<p><b>试玩：</b>F5 在窗口里开始游戏，编辑器不关；Shift+F5 从地图左边看到的那一列开始试玩（玩家站在那里的地面上，前面的部分不玩，关卡本身不变）。Ctrl+Z 撤销，Ctrl+Y 重做，Ctrl+S 保存。</p>"),
        QCoreApplication::translate("HelpPage", "<p><b>能否通关：</b>F6 在后台寻找一条通关路线，找到后画在地图上，“观看”按游戏的速度播放；找不到时在“检查”里写出最远到哪一列、被什么挡住。</p>"),
        QCoreApplication::translate("HelpPage", "<p><b>导出：</b>Ctrl+E 把关卡文件和整关的图片一起存到选定的文件夹，方便发给别人。</p>"),
        QCoreApplication::translate("HelpPage", "<p><b>我的关卡：</b>新关卡存在“%1”。游戏自带的关卡只能另存为我的关卡。没保存的改动每隔两秒备份一次，编辑器意外关掉后，下次启动时可以恢复。</p>")
            .arg(QString::fromLocal8Bit(QByteArray::fromStdString(userLevelsFolder()))),
        QCoreApplication::translate("HelpPage", "<p>起点和终点由游戏固定：玩家从左边出发，跑到右端的终点杆。保存和试玩之前会检查关卡，问题列在“检查”里，点一下就能看到位置。</p>"),
    };
    QString text;
    // Each paragraph brings its own opening and closing tags, so plain joining gives whole HTML.
    for (const QString& paragraph : paragraphs)
        text += paragraph;
    return text;
}

} // namespace

void showHelpPage(QWidget* window)
{
    // The box decides by itself whether its text is rich text; the h3 tag at the start makes it
    // render the HTML.
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::translate("HelpPage", "使用说明"), helpText(), QMessageBox::Ok, window);
    box.setObjectName(QStringLiteral("helpPage"));
    // button() finds the Ok button only because the constructor was asked for it.
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("HelpPage", "知道了"));
    box.exec();
}

