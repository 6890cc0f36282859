<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>LevelFetch</name>
    <message>
        <source>已取消下载。</source>
        <translation>Download cancelled.</translation>
    </message>
    <message>
        <source>下载超时或文件太大，没有保存：%1</source>
        <translation>The download took too long or the file is too large. Nothing was saved: %1</translation>
    </message>
    <message>
        <source>无法下载关卡 %1：%2</source>
        <translation>Cannot download the level %1: %2</translation>
    </message>
    <message>
        <source>无法下载关卡 %1：网站回答 %2%3。</source>
        <translation>Cannot download the level %1: the site answered %2%3.</translation>
    </message>
    <message>
        <source>（网站上没有这个关卡）</source>
        <translation> (the site has no such level)</translation>
    </message>
</context>
<context>
    <name>LevelImport</name>
    <message>
        <source>关卡</source>
        <translation>level</translation>
    </message>
    <message>
        <source>这个文件不是游戏能读的关卡，没有保存。</source>
        <translation>This file is not a level the game can read. It was not saved.</translation>
    </message>
    <message>
        <source>无法建立“我的关卡”文件夹：%1</source>
        <translation>Cannot create the “My Levels” folder: %1</translation>
    </message>
    <message>
        <source>这个关卡已经在“我的关卡”里了：%1</source>
        <translation>This level is already in “My Levels”: %1</translation>
    </message>
    <message>
        <source>无法保存关卡 %1：%2</source>
        <translation>Cannot save the level %1: %2</translation>
    </message>
    <message>
        <source>关卡已保存到“我的关卡”：%1</source>
        <translation>The level is saved in “My Levels”: %1</translation>
    </message>
    <message>
        <source>“我的关卡”里同名的关卡太多了：%1</source>
        <translation>Too many levels of the same name in “My Levels”: %1</translation>
    </message>
</context>
<context>
    <name>LevelList</name>
    <message>
        <source>  （辅助模式通过 %1 次）</source>
        <translation>  (passes with assist: %1)</translation>
    </message>
    <message>
        <source>未通过</source>
        <translation>Not passed yet</translation>
    </message>
    <message>
        <source>✔ 已通过  最佳 %1 秒  最少失命 %2  最多金币 %3</source>
        <translation>✔ Passed  best %1 s  fewest lives lost %2  most coins %3</translation>
    </message>
</context>
<context>
    <name>LevelOpening</name>
    <message>
        <source>“%1”不在关卡文件夹里。要在“我的关卡”里保存一份，以后在“关卡”页里找到它吗？</source>
        <translation>“%1” is not in a levels folder. Keep a copy in “My Levels”, to find it in the “Levels” tab later?</translation>
    </message>
    <message>
        <source>保存一份</source>
        <translation>Keep a Copy</translation>
    </message>
    <message>
        <source>不用了</source>
        <translation>No, Thanks</translation>
    </message>
    <message>
        <source>无法把“%1”保存到我的关卡：%2</source>
        <translation>Cannot keep “%1” in “My Levels”: %2</translation>
    </message>
    <message>
        <source>没有我的关卡文件夹（HOME 和 XDG_DATA_HOME 都不能用）</source>
        <translation>there is no “My Levels” folder (neither HOME nor XDG_DATA_HOME can be used)</translation>
    </message>
    <message>
        <source>%1（不是游戏能读的关卡）</source>
        <translation>%1 (not a level the game can read)</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>这些文件没有保存到我的关卡：
</source>
        <translation>These files were not kept in “My Levels”:
</translation>
    </message>
</context>
<context>
    <name>LevelTab</name>
    <message>
        <source>下一关</source>
        <translation>Next Level</translation>
    </message>
    <message>
        <source>选择第一个还没有通过的关卡</source>
        <translation>Choose the first level you have not passed yet</translation>
    </message>
    <message>
        <source>回车或双击开始所选关卡</source>
        <translation>Enter or a double click starts the chosen level</translation>
    </message>
    <message>
        <source>更多关卡(&amp;M)...</source>
        <translation>&amp;More Levels...</translation>
    </message>
    <message>
        <source>（这个文件夹里还有 %1 个关卡没有列出：只列出按名字排在前面的 %2 个和最近改过的 %3 个）</source>
        <translation>(%1 more levels in this folder are not listed: only the first %2 by name and the %3 changed last are)</translation>
    </message>
    <message>
        <source>游戏自带的关卡</source>
        <translation>Built-in levels</translation>
    </message>
    <message>
        <source>我的关卡</source>
        <translation>My Levels</translation>
    </message>
    <message>
        <source>无法读取这个关卡文件</source>
        <translation>This level file cannot be read</translation>
    </message>
    <message>
        <source>我的关卡 (还没有：用关卡编辑器制作)</source>
        <translation>My Levels (none yet: make one with the level editor)</translation>
    </message>
    <message>
        <source>无图</source>
        <translation>No picture</translation>
    </message>
    <message>
        <source>正在绘制…</source>
        <translation>Drawing…</translation>
    </message>
</context>
<context>
    <name>RunButtons</name>
    <message>
        <source>观看最佳</source>
        <translation>Watch Best</translation>
    </message>
    <message>
        <source>观看你在这一关最快的通关</source>
        <translation>Watch your fastest pass of this level</translation>
    </message>
    <message>
        <source>看演示</source>
        <translation>Watch Demo</translation>
    </message>
    <message>
        <source>观看电脑找到的通关路线</source>
        <translation>Watch the way through that the computer found</translation>
    </message>
    <message>
        <source>按键与辅助...</source>
        <translation>Keys and Assist...</translation>
    </message>
    <message>
        <source>这一关还没有你的通关记录。</source>
        <translation>You have not passed this level yet.</translation>
    </message>
    <message>
        <source>寻找路线...</source>
        <translation>Finding a Way...</translation>
    </message>
    <message>
        <source>没有找到通过这一关的路线。</source>
        <translation>No way through this level was found.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>向左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>向右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>跳</source>
        <translation>Jump</translation>
    </message>
    <message>
        <source>发射</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>左肩键</source>
        <translation>Left shoulder</translation>
    </message>
    <message>
        <source>右肩键</source>
        <translation>Right shoulder</translation>
    </message>
    <message>
        <source>左摇杆按下</source>
        <translation>Left stick press</translation>
    </message>
    <message>
        <source>右摇杆按下</source>
        <translation>Right stick press</translation>
    </message>
    <message>
        <source>（无）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>请按键...</source>
        <translation>Press a key...</translation>
    </message>
    <message>
        <source>按键与辅助</source>
        <translation>Keys and Assist</translation>
    </message>
    <message>
        <source>动作</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>按键</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>手柄按钮</source>
        <translation>Controller button</translation>
    </message>
    <message>
        <source>点击后按下新的键；Delete 清除</source>
        <translation>Click, then press the new key; Delete clears it</translation>
    </message>
    <message>
        <source>（原有设置）</source>
        <translation>(default)</translation>
    </message>
    <message>
        <source>失去焦点时暂停</source>
        <translation>Pause when the game loses the focus</translation>
    </message>
    <message>
        <source>显示最佳成绩的影子</source>
        <translation>Race the ghost of my best run</translation>
    </message>
    <message>
        <source>关卡有最佳记录时，游戏中同时显示那次的主角，终点时显示领先或落后的时间</source>
        <translation>When the level has a best run, its hero runs beside you as a ghost, and the goal shows how far ahead or behind you are</translation>
    </message>
    <message>
        <source>游戏速度 %1 %</source>
        <translation>Game speed %1 %</translation>
    </message>
    <message>
        <source>不会受伤</source>
        <translation>No harm</translation>
    </message>
    <message>
        <source>辅助模式：</source>
        <translation>Assist mode:</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>辅助模式的通关单独记录，不计最佳成绩。</source>
        <translation>Passes in assist mode are recorded apart and never count as best results.</translation>
    </message>
    <message>
        <source>“%1”的键或按钮已被别的动作使用，请换一个。</source>
        <translation>A key or button of “%1” is already used by another action. Please choose another one.</translation>
    </message>
    <message>
        <source>无法保存设置：%1</source>
        <translation>Cannot save the settings: %1</translation>
    </message>
</context>
<context>
    <name>TmainForm</name>
    <message>
        <source>游戏意外结束（%1）。</source>
        <translation>The game ended unexpectedly (%1). </translation>
    </message>
    <message>
        <source>它最后写的是：
</source>
        <translation>The last thing it wrote was:
</translation>
    </message>
    <message>
        <source>Zantor系列之Brinko</source>
        <translation>Brinko, a Zantor Game</translation>
    </message>
    <message>
        <source>开始游戏</source>
        <translation>Start Game</translation>
    </message>
    <message>
        <source>选择关卡...</source>
        <translation>Open Level...</translation>
    </message>
    <message>
        <source>退出游戏</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>关卡编辑器</source>
        <translation>Level Editor</translation>
    </message>
    <message>
        <source>关卡世界地址...</source>
        <translation>Level World...</translation>
    </message>
    <message>
        <source>下载新关卡</source>
        <translation>New levels</translation>
    </message>
    <message>
        <source>自己制作关卡</source>
        <translation>Make levels</translation>
    </message>
    <message>
        <source>选择游戏运行模式</source>
        <translation>Display mode</translation>
    </message>
    <message>
        <source>全屏模式(32位色彩)</source>
        <translation>Full screen, 32-bit</translation>
    </message>
    <message>
        <source>全屏模式(16位色彩)</source>
        <translation>Full screen, 16-bit</translation>
    </message>
    <message>
        <source>窗口模式</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>游戏关卡下载</source>
        <translation>Level Downloads</translation>
    </message>
    <message>
        <source>手机游戏下载</source>
        <translation>Mobile Games</translation>
    </message>
    <message>
        <source>手机图铃下载</source>
        <translation>Pictures and Tunes</translation>
    </message>
    <message>
        <source>关卡</source>
        <translation>Levels</translation>
    </message>
    <message>
        <source>程序文件夹的路径中不能含有“*”，无法启动游戏：
</source>
        <translation>The game cannot start: the program folder’s path must not contain “*”:
</translation>
    </message>
    <message>
        <source>关卡路径中不能含有“*”，无法启动游戏：
</source>
        <translation>The game cannot start: the level’s path must not contain “*”:
</translation>
    </message>
    <message>
        <source>无法启动游戏 %1：%2</source>
        <translation>Cannot start the game %1: %2</translation>
    </message>
    <message>
        <source>游戏没能启动：
</source>
        <translation>The game did not start:
</translation>
    </message>
    <message>
        <source>无法启动关卡编辑器 %1：%2</source>
        <translation>Cannot start the level editor %1: %2</translation>
    </message>
    <message>
        <source>关卡世界的网址（http:// 或 https:// 加主机名，可带端口），留空则用内置的网址：</source>
        <translation>The level world’s address (http:// or https:// with a host name and an optional port); leave it empty for the built-in address:</translation>
    </message>
    <message>
        <source>
（现在由环境变量 BRINKO_WEB_SITE 决定：%1）</source>
        <translation>
(For now the environment variable BRINKO_WEB_SITE decides: %1)</translation>
    </message>
    <message>
        <source>关卡世界地址</source>
        <translation>Level World Address</translation>
    </message>
    <message>
        <source>这不是一个网址：%1
请输入 http:// 或 https:// 开头、带主机名的地址，例如 http://127.0.0.1:8080</source>
        <translation>This is not a web address: %1
Please enter an address that begins with http:// or https:// and has a host name, for example http://127.0.0.1:8080</translation>
    </message>
    <message>
        <source>打不开关卡世界 %1。
请检查“关卡世界地址...”的设置和网络。</source>
        <translation>Cannot open the level world %1.
Please check the “Level World...” setting and the network.</translation>
    </message>
    <message>
        <source>正在下载另一个关卡，请稍候。</source>
        <translation>Another level is downloading. Please wait.</translation>
    </message>
    <message>
        <source>正在下载关卡：%1</source>
        <translation>Downloading the level: %1</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>下载关卡</source>
        <translation>Level Download</translation>
    </message>
</context>
</TS>
