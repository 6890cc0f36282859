<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>GameProcess</name>
    <message>
        <source>信号 %1</source>
        <translation>signal %1</translation>
    </message>
    <message>
        <source>退出状态 %1</source>
        <translation>exit status %1</translation>
    </message>
</context>
<context>
    <name>LaunchLine</name>
    <message>
        <source>(当前关卡:</source>
        <translation>(Current level: </translation>
    </message>
</context>
<context>
    <name>LevelChooser</name>
    <message>
        <source>选择关卡</source>
        <translation>Choose a Level</translation>
    </message>
    <message>
        <source>上一级</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>游戏自带关卡</source>
        <translation>Built-in Levels</translation>
    </message>
    <message>
        <source>我的关卡</source>
        <translation>My Levels</translation>
    </message>
    <message>
        <source>位置(&amp;P):</source>
        <translation>&amp;Path:</translation>
    </message>
    <message>
        <source>文件夹(&amp;F)</source>
        <translation>&amp;Folders</translation>
    </message>
    <message>
        <source>关卡(&amp;L)</source>
        <translation>&amp;Levels</translation>
    </message>
    <message>
        <source>无法打开文件夹“%1”：%2</source>
        <translation>Cannot open the folder “%1”: %2</translation>
    </message>
    <message>
        <source>.. (上一级)</source>
        <translation>.. (up)</translation>
    </message>
</context>
<context>
    <name>PublisherPages</name>
    <message>
        <source>无法在浏览器中打开这个网页（没有找到浏览器）。请把地址复制到浏览器中：

</source>
        <translation>This page cannot be opened in a browser (no browser was found). Please copy the address into a browser:

</translation>
    </message>
</context>
</TS>
