<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>BackupFile</name>
    <message>
        <source>没有用户数据文件夹（HOME 未设置）</source>
        <translation>There is no user data folder (HOME is not set)</translation>
    </message>
    <message>
        <source>“%1”不是可用的文件夹</source>
        <translation>“%1” is not a usable folder</translation>
    </message>
    <message>
        <source>无法建立文件夹“%1”：%2</source>
        <translation>Could not create the folder “%1”: %2</translation>
    </message>
    <message>
        <source>无法在“%1”里建立文件：%2</source>
        <translation>Could not create a file in “%1”: %2</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>备份不是普通文件</source>
        <translation>The backup is not a regular file</translation>
    </message>
    <message>
        <source>备份文件的格式不对</source>
        <translation>The backup file is not in the right format</translation>
    </message>
    <message>
        <source>备份里记下的文件路径无效</source>
        <translation>The file path recorded in the backup is not valid</translation>
    </message>
    <message>
        <source>备份里的关卡已损坏</source>
        <translation>The level in the backup is damaged</translation>
    </message>
</context>
<context>
    <name>BackupOffer</name>
    <message>
        <source>未命名的新关卡</source>
        <translation>Untitled new level</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>%1    最后修改：%2</source>
        <translation>%1    last changed: %2</translation>
    </message>
    <message>
        <source>恢复没有保存的关卡</source>
        <translation>Recover Unsaved Levels</translation>
    </message>
    <message>
        <source>这些关卡上次没有保存，编辑器就中断了。选一个恢复，或者删掉不要的备份：</source>
        <translation>The editor stopped last time before these levels were saved. Choose one to recover, or delete the backups you do not want:</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Recover</translation>
    </message>
    <message>
        <source>删除备份</source>
        <translation>Delete Backup</translation>
    </message>
    <message>
        <source>以后再说</source>
        <translation>Not Now</translation>
    </message>
    <message>
        <source>删除这个备份？里面没有保存的改动就找不回来了。</source>
        <translation>Delete this backup? The unsaved changes in it cannot be brought back.</translation>
    </message>
</context>
<context>
    <name>CaptionPreview</name>
    <message>
        <source>面板上：</source>
        <translation>On the panel:</translation>
    </message>
    <message>
        <source>没有游戏字体，不显示</source>
        <translation>not shown: the game font is missing</translation>
    </message>
    <message>
        <source>只显示前 %1 字</source>
        <translation>only the first %1 characters are shown</translation>
    </message>
    <message>
        <source>面板上不显示标题</source>
        <translation>The panel shows no caption</translation>
    </message>
    <message>
        <source>面板上显示“%1”</source>
        <translation>The panel shows “%1”</translation>
    </message>
</context>
<context>
    <name>EditorDocument</name>
    <message>
        <source>未命名</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>无法读取文件“%1”：%2</source>
        <translation>Could not read the file “%1”: %2</translation>
    </message>
    <message>
        <source>无法打开“%1”：%2</source>
        <translation>Could not open “%1”: %2</translation>
    </message>
    <message>
        <source>备份里的关卡已损坏</source>
        <translation>The level in the backup is damaged</translation>
    </message>
    <message>
        <source>这个备份已被另一个编辑器恢复</source>
        <translation>Another editor has already recovered this backup</translation>
    </message>
    <message>
        <source>不能保存：%1。</source>
        <translation>Cannot save: %1.</translation>
    </message>
    <message>
        <source>没有保存“%1”：%2。原来的文件没有改动。</source>
        <translation>“%1” was not saved: %2. The file on disk is unchanged.</translation>
    </message>
</context>
<context>
    <name>EditorPublish</name>
    <message>
        <source>正在检查能否通关，完成后接着发布……</source>
        <translation>Checking that the level can be finished; publishing follows when done…</translation>
    </message>
    <message>
        <source>“检查能否通关”没有找到通关的路线，关卡世界不会接受这个关卡。
请看“检查”列表和地图上的红线。</source>
        <translation>“Check Whether It Can Be Finished” found no way through, so the level world will not accept this level.
See the Checks list and the red line on the map.</translation>
    </message>
    <message>
        <source>无法写出这个关卡：%1</source>
        <translation>Could not write this level: %1</translation>
    </message>
    <message>
        <source>发布</source>
        <comment>what the checks hold back</comment>
        <translation>publish</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>列 %1  行 %2   (x %3, y %4)</source>
        <translation>column %1  row %2   (x %3, y %4)</translation>
    </message>
    <message>
        <source>缺少图片：</source>
        <translation>Missing pictures: </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source> 关卡标题：</source>
        <translation> Level caption: </translation>
    </message>
    <message>
        <source>不能有“#”、“*”和换行，最多 %1 字节</source>
        <translation>No “#”, “*” or line breaks; at most %1 bytes</translation>
    </message>
    <message>
        <source>画板</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>能否通关</source>
        <translation>Can It Be Finished?</translation>
    </message>
    <message>
        <source>检查</source>
        <translation>Checks</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>新建关卡</source>
        <translation>New Level</translation>
    </message>
    <message>
        <source>打开...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>最近打开</source>
        <translation>Open Recent</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>导出关卡...</source>
        <translation>Export Level...</translation>
    </message>
    <message>
        <source>发布到关卡世界...</source>
        <translation>Publish to the Level World...</translation>
    </message>
    <message>
        <source>从关卡世界删除...</source>
        <translation>Remove from the Level World...</translation>
    </message>
    <message>
        <source>试玩</source>
        <translation>Test Play</translation>
    </message>
    <message>
        <source>从这里试玩</source>
        <translation>Test Play from Here</translation>
    </message>
    <message>
        <source>检查能否通关</source>
        <translation>Check Whether It Can Be Finished</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>复制圈出的区域</source>
        <translation>Copy Marked Area</translation>
    </message>
    <message>
        <source>粘贴到鼠标处</source>
        <translation>Paste at the Pointer</translation>
    </message>
    <message>
        <source>删除选中的物体</source>
        <translation>Delete Selected Object</translation>
    </message>
    <message>
        <source>查看(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>%1 倍</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>画板(&amp;T)</source>
        <translation>&amp;Palette</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>使用说明</source>
        <translation>How to Use the Editor</translation>
    </message>
    <message>
        <source>打开关卡</source>
        <translation>Open Level</translation>
    </message>
    <message>
        <source>这是游戏自带的关卡，不能直接改写：保存时会另存为我的关卡。</source>
        <translation>This level comes with the game and cannot be changed in place: saving stores it among your own levels.</translation>
    </message>
    <message>
        <source>“%1”里有游戏会丢掉或关卡文件存不下的内容。第一次保存时会这样改：

%2</source>
        <translation>“%1” holds things the game would drop or a level file cannot keep. The first save will change it like this:

%2</translation>
    </message>
    <message>
        <source>我的关卡.peboMap</source>
        <translation>My level.peboMap</translation>
    </message>
    <message>
        <source>另存为我的关卡</source>
        <translation>Save as One of My Levels</translation>
    </message>
    <message>
        <source>保存关卡</source>
        <translation>Save Level</translation>
    </message>
    <message>
        <source>Brinko 关卡 (*.peboMap);;所有文件 (*)</source>
        <translation>Brinko levels (*.peboMap);;All files (*)</translation>
    </message>
    <message>
        <source>游戏自带的关卡文件夹不能保存，请存到我的关卡文件夹：
%1</source>
        <translation>Levels cannot be saved in the folder of the levels that come with the game. Please save in your own levels folder:
%1</translation>
    </message>
    <message>
        <source>“%1”在打开之后被别的程序改过了。
覆盖它，那些改动就没有了。要覆盖吗？</source>
        <translation>Another program has changed “%1” since it was opened.
Replacing it loses those changes. Replace it?</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>没有保存</source>
        <translation>Not saved</translation>
    </message>
    <message>
        <source>已保存 %1</source>
        <translation>Saved %1</translation>
    </message>
    <message>
        <source>关卡已修改，要保存吗？</source>
        <translation>The level has changed. Save it?</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don’t Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>关卡有游戏不接受的问题，不能%1。请看“检查”列表。</source>
        <translation>The level has problems the game would not accept, so you cannot %1 it. See the Checks list.</translation>
    </message>
    <message>
        <source>关卡有 %1 个问题（见“检查”列表）。仍要%2吗？</source>
        <translation>The level has %1 problem(s) (see the Checks list). Do you still want to %2 it?</translation>
    </message>
    <message>
        <source>从第 %1 列开始试玩。</source>
        <translation>Test play from column %1.</translation>
    </message>
    <message>
        <source>已恢复。保存时请选择存放的位置。</source>
        <translation>Recovered. Choose where to keep it when you save.</translation>
    </message>
    <message>
        <source>先按住 Ctrl 拖动，圈出要复制的区域。</source>
        <translation>First drag with Ctrl held to mark the area to copy.</translation>
    </message>
    <message>
        <source>已复制 %1 × %2 格，%3 个物体</source>
        <translation>Copied %1 × %2 cells and %3 object(s)</translation>
    </message>
    <message>
        <source>一关最多 %1 个物体：有 %2 个物体没有粘贴上。</source>
        <translation>A level holds at most %1 objects: %2 object(s) were not pasted.</translation>
    </message>
    <message>
        <source>标题最多 %1 字节，多出的字没有加上。</source>
        <translation>A caption holds at most %1 bytes; the extra characters were left out.</translation>
    </message>
    <message>
        <source>标题里不能有“#”、“*”和换行。</source>
        <translation>A caption cannot contain “#”, “*” or line breaks.</translation>
    </message>
    <message>
        <source> %1/%2 字节  物体 %3/%4 </source>
        <translation> %1/%2 bytes  objects %3/%4 </translation>
    </message>
    <message>
        <source>（游戏自带，只读）</source>
        <translation> (comes with the game, read-only)</translation>
    </message>
    <message>
        <source>[*] - Brinko 关卡编辑器</source>
        <translation>[*] - Brinko Level Editor</translation>
    </message>
    <message>
        <source>无法备份没有保存的改动：%1</source>
        <translation>Could not back up the unsaved changes: %1</translation>
    </message>
    <message>
        <source>

编辑器意外关掉时，这些改动会丢失。请尽快保存。</source>
        <translation>

If the editor closes unexpectedly, these changes will be lost. Please save soon.</translation>
    </message>
    <message>
        <source>没有发现问题。</source>
        <translation>No problems found.</translation>
    </message>
    <message>
        <source>保存</source>
        <comment>what the checks hold back</comment>
        <translation>save</translation>
    </message>
    <message>
        <source>试玩</source>
        <comment>what the checks hold back</comment>
        <translation>test play</translation>
    </message>
    <message>
        <source>导出</source>
        <comment>what the checks hold back</comment>
        <translation>export</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <source>磁盘空间不足</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>超出磁盘配额</source>
        <translation>the disk quota is exceeded</translation>
    </message>
    <message>
        <source>文件超出允许的大小</source>
        <translation>the file is larger than allowed</translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>文件系统是只读的</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>文件或文件夹不存在</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>路径中有一部分不是文件夹</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>这是一个文件夹</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>输入输出错误</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>目标不是普通文件</source>
        <translation>the target is not a regular file</translation>
    </message>
    <message>
        <source>无法在文件夹里建立临时文件：</source>
        <translation>could not create a temporary file in the folder: </translation>
    </message>
    <message>
        <source>写入时出错：</source>
        <translation>error while writing: </translation>
    </message>
    <message>
        <source>写到磁盘时出错：</source>
        <translation>error while writing to the disk: </translation>
    </message>
    <message>
        <source>无法用新文件替换旧文件：</source>
        <translation>could not replace the old file with the new one: </translation>
    </message>
    <message>
        <source>这不是普通文件（管道或设备）</source>
        <translation>this is not a regular file (a pipe or a device)</translation>
    </message>
    <message>
        <source>这不是普通文件</source>
        <translation>this is not a regular file</translation>
    </message>
    <message>
        <source>文件太大（超过 %1 字节）</source>
        <translation>the file is too large (over %1 bytes)</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>&lt;h3&gt;Brinko 关卡编辑器&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Brinko Level Editor&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;画图：&lt;/b&gt;在左边选一种方块（%1）、水管（%2）或物体（%3），括号里是它的键。左键画，拖动画一条线；按住 Shift 拖动填满一个矩形。右键擦除（Shift+右键拖动擦除矩形）。水管总是整根放下：点的格子是水管的左下角。&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Painting:&lt;/b&gt; on the left, choose a block (%1), a pipe (%2) or an object (%3); its key follows its name. The left button paints, and dragging paints a line; drag with Shift held to fill a rectangle. The right button erases (Shift+right-drag erases a rectangle). A pipe is always placed whole: the cell you click is its bottom left corner.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;物体：&lt;/b&gt;左键点物体选中它，拖动移动它，Delete 删除；右键点物体修改它的属性。一关最多 %1 个物体。物体对齐格子并站到下面的地面上；按住 Shift 可以随意摆放。&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Objects:&lt;/b&gt; click an object with the left button to select it, drag it to move it, and press Delete to remove it; right-click an object to change its settings. A level holds at most %1 objects. Objects snap to the grid and stand on the ground below them; hold Shift to place them freely.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;取色和填充：&lt;/b&gt;中键（或 Alt+左键）选中鼠标下的方块、水管或物体；Ctrl+Shift+左键把相连的同一种方块换成选中的方块。&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Picking and filling:&lt;/b&gt; the middle button (or Alt+left) chooses the block, pipe or object under the pointer; Ctrl+Shift+left replaces the connected blocks of one kind with the chosen block.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;复制：&lt;/b&gt;按住 Ctrl 拖动圈出一块，Ctrl+C 复制，Ctrl+V 粘贴到鼠标所在的格子。&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Copying:&lt;/b&gt; drag with Ctrl held to mark an area, Ctrl+C copies it, and Ctrl+V pastes it at the cell under the pointer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;查看：&lt;/b&gt;滚轮左右滚动，Shift+滚轮上下滚动，Ctrl+1/2/3 放大，G 显示或隐藏网格；点上方的整关缩略图跳到那里。&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Viewing:&lt;/b&gt; the wheel scrolls left and right, Shift+wheel scrolls up and down, Ctrl+1/2/3 zooms, and G shows or hides the grid; click the overview of the whole level at the top to jump there.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;试玩：&lt;/b&gt;F5 在窗口里开始游戏，编辑器不关；Shift+F5 从地图左边看到的那一列开始试玩（玩家站在那里的地面上，前面的部分不玩，关卡本身不变）。Ctrl+Z 撤销，Ctrl+Y 重做，Ctrl+S 保存。&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Test play:&lt;/b&gt; F5 starts the game in a window and keeps the editor open; Shift+F5 starts from the column seen at the left of the map (the player stands on the ground there, the part before it is skipped, and the level itself stays as it is). Ctrl+Z undoes, Ctrl+Y redoes, Ctrl+S saves.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;能否通关：&lt;/b&gt;F6 在后台寻找一条通关路线，找到后画在地图上，“观看”按游戏的速度播放；找不到时在“检查”里写出最远到哪一列、被什么挡住。&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Can it be finished?&lt;/b&gt; F6 looks for a way through the level in the background and draws it on the map when found; “Watch” plays it at the game’s speed. When there is none, the Checks list says how far it got and what stopped it.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;导出：&lt;/b&gt;Ctrl+E 把关卡文件和整关的图片一起存到选定的文件夹，方便发给别人。&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Export:&lt;/b&gt; Ctrl+E stores the level file together with a picture of the whole level in a folder you choose, ready to send to others.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;我的关卡：&lt;/b&gt;新关卡存在“%1”。游戏自带的关卡只能另存为我的关卡。没保存的改动每隔两秒备份一次，编辑器意外关掉后，下次启动时可以恢复。&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;My Levels:&lt;/b&gt; new levels are kept in “%1”. A level that comes with the game can only be saved as a new level of your own. Unsaved changes are backed up every two seconds; if the editor closes unexpectedly, you can recover them at the next start.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;起点和终点由游戏固定：玩家从左边出发，跑到右端的终点杆。保存和试玩之前会检查关卡，问题列在“检查”里，点一下就能看到位置。&lt;/p&gt;</source>
        <translation>&lt;p&gt;The game fixes the start and the goal: the player sets off at the left and runs to the goal post at the right end. The level is checked before saving and test play; problems are listed under Checks, and clicking one shows where it is.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>使用说明</source>
        <translation>How to Use the Editor</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Got It</translation>
    </message>
</context>
<context>
    <name>LevelChecks</name>
    <message>
        <source>没有通往终点的路：第 %1 列从上到下全是方块。</source>
        <translation>There is no way to the goal: column %1 is blocks from top to bottom.</translation>
    </message>
    <message>
        <source>终点前没有地面，玩家到不了终点。</source>
        <translation>There is no ground before the goal, so the player cannot reach it.</translation>
    </message>
    <message>
        <source>第 %1 列的管道不完整。</source>
        <translation>The pipe in column %1 is not whole.</translation>
    </message>
    <message>
        <source>物体 %1 在方块里，动不了。</source>
        <translation>Object %1 is inside a block and cannot move.</translation>
    </message>
    <message>
        <source>物体 %1 悬在空中，没有站在地面或方块上。</source>
        <translation>Object %1 hangs in the air instead of standing on the ground or a block.</translation>
    </message>
    <message>
        <source>物体 %1（移动平台）会停在视野外：在第 %2 列的坑前等待的玩家跳不过去。</source>
        <translation>Object %1 (a moving platform) stops out of view: a player waiting before the pit at column %2 cannot jump across.</translation>
    </message>
    <message>
        <source>玩家的起点在墙里。</source>
        <translation>The player starts inside a wall.</translation>
    </message>
    <message>
        <source>玩家的起点下面是坑：不按任何键也会掉下去。</source>
        <translation>There is a pit under the player’s start: the player falls in without touching a key.</translation>
    </message>
    <message>
        <source>物体太多：%1 个，游戏最多 %2 个。</source>
        <translation>Too many objects: %1, and the game takes at most %2.</translation>
    </message>
    <message>
        <source>物体 %1 的种类未知。</source>
        <translation>Object %1 is of an unknown kind.</translation>
    </message>
    <message>
        <source>物体 %1 在关卡范围之外（x %2，y %3）。</source>
        <translation>Object %1 is outside the level (x %2, y %3).</translation>
    </message>
    <message>
        <source>物体 %1 能走到玩家的起点：刚开始或重来的玩家不按键也会被它碰到。</source>
        <translation>Object %1 can walk to the player’s start: a player who has just started or restarted is hit without touching a key.</translation>
    </message>
    <message>
        <source>标题里不能有“#”、“*”或换行。</source>
        <translation>A caption cannot contain “#”, “*” or line breaks.</translation>
    </message>
    <message>
        <source>标题太长：最多 %1 字节。</source>
        <translation>The caption is too long: at most %1 bytes.</translation>
    </message>
</context>
<context>
    <name>LevelDocument</name>
    <message>
        <source>这不是游戏能读的关卡文件（格式不对）。</source>
        <translation>This is not a level file the game can read (its format is wrong).</translation>
    </message>
    <message>
        <source>文件里有 %1 个物体，游戏只读前 %2 个：保存时后面的 %3 个会被去掉。</source>
        <translation>The file has %1 objects and the game reads only the first %2: saving removes the other %3.</translation>
    </message>
    <message>
        <source>游戏不认识其中 %1 个物体的种类：保存时它们会被去掉。</source>
        <translation>The game does not know the kind of %1 of its objects: saving removes them.</translation>
    </message>
    <message>
        <source>游戏读这个关卡时会读成别的样子</source>
        <translation>the game would read this level differently</translation>
    </message>
    <message>
        <source>标题里的 %1 个换行、“#”、“*”或字节 26 会被去掉。</source>
        <translation>The caption’s %1 line break(s), “#”, “*” or byte 26 will be removed.</translation>
    </message>
    <message>
        <source>标题有 %1 字节，超过 %2 字节的上限：只保留前 %3 字节，成为“%4”。</source>
        <translation>The caption has %1 bytes, over the limit of %2: only the first %3 bytes are kept, giving “%4”.</translation>
    </message>
</context>
<context>
    <name>LevelExport</name>
    <message>
        <source>不能导出：%1。</source>
        <translation>Cannot export: %1.</translation>
    </message>
    <message>
        <source>没有导出：程序文件夹里缺少图片“%1”，画不出关卡。</source>
        <translation>Not exported: the picture “%1” is missing from the program folder, so the level cannot be drawn.</translation>
    </message>
    <message>
        <source>没有导出：画不出关卡的图片。</source>
        <translation>Not exported: the picture of the level could not be drawn.</translation>
    </message>
    <message>
        <source>没有导出“%1”：%2。</source>
        <translation>“%1” was not exported: %2.</translation>
    </message>
</context>
<context>
    <name>LevelExportDialog</name>
    <message>
        <source>我的关卡</source>
        <translation>My level</translation>
    </message>
    <message>
        <source>“%1”里已经有“%2”或“%3”。要覆盖吗？</source>
        <translation>“%1” already holds “%2” or “%3”. Replace them?</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>导出关卡到文件夹</source>
        <translation>Export the Level to a Folder</translation>
    </message>
    <message>
        <source>不能导出到游戏自带关卡所在的文件夹，那会改写这个关卡。请选别的文件夹。</source>
        <translation>You cannot export to the folder of the levels that come with the game: that would overwrite this level. Please choose another folder.</translation>
    </message>
    <message>
        <source>没有导出</source>
        <translation>Not exported</translation>
    </message>
    <message>
        <source>已导出 %1 和 %2</source>
        <translation>Exported %1 and %2</translation>
    </message>
</context>
<context>
    <name>LevelProof</name>
    <message>
        <source>游戏读不了这个关卡。</source>
        <translation>The game cannot read this level.</translation>
    </message>
    <message>
        <source>没有找到通关的路线：最远到第 %1 列（%2：%3）。</source>
        <translation>No way through the level was found: the furthest point is column %1 (%2: %3).</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>一关最多 %1 个物体（游戏的上限），这个没有放上。</source>
        <translation>A level holds at most %1 objects (the game’s limit); this one was not placed.</translation>
    </message>
</context>
<context>
    <name>ObjectFields</name>
    <message>
        <source>物体属性</source>
        <translation>Object Settings</translation>
    </message>
    <message>
        <source>种类</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>x（左边，像素）</source>
        <translation>x (left edge, pixels)</translation>
    </message>
    <message>
        <source>范围 %1 到 %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>y（上边，像素）</source>
        <translation>y (top edge, pixels)</translation>
    </message>
    <message>
        <source>范围 %1 到 %2；地面在 416</source>
        <translation>from %1 to %2; the ground is at 416</translation>
    </message>
    <message>
        <source>本关 %1 个物体，游戏最多 %2 个</source>
        <translation>This level has %1 objects; the game takes at most %2</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>OverviewStrip</name>
    <message>
        <source>整个关卡：点击跳到那里</source>
        <translation>The whole level: click to jump there</translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>金币块</source>
        <translation>Coin block</translation>
    </message>
    <message>
        <source>砖块</source>
        <translation>Brick</translation>
    </message>
    <message>
        <source>石块</source>
        <translation>Stone</translation>
    </message>
    <message>
        <source>地面</source>
        <translation>Ground</translation>
    </message>
    <message>
        <source>空块</source>
        <translation>Used block</translation>
    </message>
    <message>
        <source>橘子块</source>
        <translation>Orange block</translation>
    </message>
    <message>
        <source>葵花砖</source>
        <translation>Sunflower brick</translation>
    </message>
    <message>
        <source>葵花块</source>
        <translation>Sunflower block</translation>
    </message>
    <message>
        <source>橘子砖</source>
        <translation>Orange brick</translation>
    </message>
    <message>
        <source>矮水管</source>
        <translation>Short pipe</translation>
    </message>
    <message>
        <source>中水管</source>
        <translation>Middle pipe</translation>
    </message>
    <message>
        <source>高水管</source>
        <translation>Tall pipe</translation>
    </message>
</context>
<context>
    <name>PublishDialog</name>
    <message>
        <source>掉进了坑里</source>
        <translation>the player fell into a pit</translation>
    </message>
    <message>
        <source>被敌人碰到了</source>
        <translation>the player was hit by an enemy</translation>
    </message>
    <message>
        <source>再也过不去了</source>
        <translation>the player could get no further</translation>
    </message>
    <message>
        <source>在限定的时间内没能证明可以通关</source>
        <translation>it could not be shown to be finishable within the time allowed</translation>
    </message>
    <message>
        <source>游戏读不懂这个文件</source>
        <translation>the game cannot read this file</translation>
    </message>
    <message>
        <source>发布到关卡世界</source>
        <translation>Publish to the Level World</translation>
    </message>
    <message>
        <source>从关卡世界删除</source>
        <translation>Remove from the Level World</translation>
    </message>
    <message>
        <source>可以不填</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>发布(&amp;P)</source>
        <translation>&amp;Publish</translation>
    </message>
    <message>
        <source>删除(&amp;D)</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>取消(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>在浏览器中打开(&amp;O)</source>
        <translation>&amp;Open in Browser</translation>
    </message>
    <message>
        <source>复制地址(&amp;Y)</source>
        <translation>Cop&amp;y Address</translation>
    </message>
    <message>
        <source>关卡世界：</source>
        <translation>Level world:</translation>
    </message>
    <message>
        <source>作者(&amp;A)：</source>
        <translation>&amp;Author:</translation>
    </message>
    <message>
        <source>这个关卡已经从这里发布过（第 %1 号）：发布会用现在的样子替换它。</source>
        <translation>This level has been published from here before (number %1): publishing replaces it with the level as it is now.</translation>
    </message>
    <message>
        <source>关卡已经检查过，可以通关。发布后，所有人都能在关卡世界里找到它。</source>
        <translation>The level has been checked and can be finished. Once published, everyone can find it in the level world.</translation>
    </message>
    <message>
        <source>要把第 %1 号关卡从关卡世界删除吗？</source>
        <translation>Remove level number %1 from the level world?</translation>
    </message>
    <message>
        <source>这个关卡没有从这台电脑发布到 %1，没有可删除的。</source>
        <translation>This level was not published to %1 from this computer, so there is nothing to remove.</translation>
    </message>
    <message>
        <source>正在上传，关卡世界会先证明它能通关……</source>
        <translation>Uploading; the level world first proves that it can be finished…</translation>
    </message>
    <message>
        <source>正在删除……</source>
        <translation>Removing…</translation>
    </message>
    <message>
        <source>已取消。关卡和关卡世界都没有变。</source>
        <translation>Cancelled. Neither the level nor the level world has changed.</translation>
    </message>
    <message>
        <source>关卡世界 %1 没有及时回答。</source>
        <translation>The level world %1 did not answer in time.</translation>
    </message>
    <message>
        <source>连不上关卡世界 %1：%2。</source>
        <translation>Could not reach the level world %1: %2.</translation>
    </message>
    <message>
        <source>
什么都没有改变，稍后可以再试。</source>
        <translation>
Nothing has changed; you can try again later.</translation>
    </message>
    <message>
        <source>已从关卡世界删除第 %1 号关卡。</source>
        <translation>Level number %1 has been removed from the level world.</translation>
    </message>
    <message>
        <source>关卡世界上已经没有第 %1 号关卡了。</source>
        <translation>The level world no longer has level number %1.</translation>
    </message>
    <message>
        <source>关卡世界没有删除它（%1）：%2</source>
        <translation>The level world did not remove it (%1): %2</translation>
    </message>
    <message>
        <source>发布成功！关卡世界证明了它可以通关，这是第 %1 号关卡：</source>
        <translation>Published! The level world proved that it can be finished; it is level number %1:</translation>
    </message>
    <message>
        <source>
（关卡还没有保存成文件：以后不能从这里替换或删除它。）</source>
        <translation>
(The level has not been saved as a file yet, so it cannot be replaced or removed from here later.)</translation>
    </message>
    <message>
        <source>已用现在的样子替换关卡世界上的第 %1 号关卡：</source>
        <translation>Level number %1 in the level world has been replaced with the level as it is now:</translation>
    </message>
    <message>
        <source>关卡世界上已经有一模一样的关卡了：</source>
        <translation>The level world already has exactly the same level:</translation>
    </message>
    <message>
        <source>关卡世界没有接受它：最远到第 %1 列，%2。
地图上已标出这一列。</source>
        <translation>The level world did not accept it: the furthest point was column %1; %2.
That column is marked on the map.</translation>
    </message>
    <message>
        <source>关卡世界不让替换第 %1 号关卡（%2）：%3
它可能已被删除；删除这里记下的口令后可以作为新关卡发布。</source>
        <translation>The level world does not allow replacing level number %1 (%2): %3
It may have been removed; after deleting the token kept here, you can publish it as a new level.</translation>
    </message>
    <message>
        <source>关卡世界没有接受它（%1）：%2</source>
        <translation>The level world did not accept it (%1): %2</translation>
    </message>
</context>
<context>
    <name>PublishedTokens</name>
    <message>
        <source>找不到数据文件夹（XDG_DATA_HOME 或 HOME）。</source>
        <translation>The data folder cannot be found (XDG_DATA_HOME or HOME).</translation>
    </message>
    <message>
        <source>无法使用文件夹 %1</source>
        <translation>Cannot use the folder %1</translation>
    </message>
    <message>
        <source>无法保存关卡世界的口令 %1：%2</source>
        <translation>Could not keep the level world’s token %1: %2</translation>
    </message>
</context>
<context>
    <name>SearchPanel</name>
    <message>
        <source>还没有检查能否通关（F6）。</source>
        <translation>Not yet checked whether it can be finished (F6).</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>观看</source>
        <translation>Watch</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>正在检查能否通关……</source>
        <translation>Checking whether it can be finished…</translation>
    </message>
    <message>
        <source>无法检查：</source>
        <translation>Cannot check: </translation>
    </message>
    <message>
        <source>检查时关卡改了：请重新检查能否通关（F6）。</source>
        <translation>The level changed during the check: please check again (F6).</translation>
    </message>
    <message>
        <source>检查已取消。</source>
        <translation>Check cancelled.</translation>
    </message>
    <message>
        <source>可以通关：%1 帧（%2 秒）。按“观看”看这条路线。</source>
        <translation>It can be finished: %1 frames (%2 s). Press “Watch” to see the run.</translation>
    </message>
    <message>
        <source>关卡改了：请重新检查能否通关（F6）。</source>
        <translation>The level has changed: please check again (F6).</translation>
    </message>
    <message>
        <source>观看：第 %1 / %2 帧</source>
        <translation>Watching: frame %1 / %2</translation>
    </message>
</context>
<context>
    <name>TestPlay</name>
    <message>
        <source>不能试玩：%1。</source>
        <translation>Cannot test play: %1.</translation>
    </message>
    <message>
        <source>无法建立试玩用的临时文件夹：%1</source>
        <translation>Could not create the temporary folder for test play: %1</translation>
    </message>
    <message>
        <source>无法写入试玩的关卡文件“%1”：%2</source>
        <translation>Could not write the test play level file “%1”: %2</translation>
    </message>
    <message>
        <source>路径中不能含有“*”，无法试玩：
%1</source>
        <translation>A path cannot contain “*”, so test play is not possible:
%1</translation>
    </message>
    <message>
        <source>无法启动游戏 %1pebo：%2</source>
        <translation>Could not start the game %1pebo: %2</translation>
    </message>
    <message>
        <source>试玩的游戏没能启动：
%1</source>
        <translation>The test play game did not start:
%1</translation>
    </message>
    <message>
        <source>试玩的游戏意外结束（%1）：
%2</source>
        <translation>The test play game ended unexpectedly (%1):
%2</translation>
    </message>
</context>
</TS>
