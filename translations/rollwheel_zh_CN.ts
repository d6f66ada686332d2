<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Packaging</name>
    <message>
        <source>Rolling wheel demonstration</source>
        <comment>package.generic_name</comment>
        <extracomment>The desktop entry&apos;s generic name: what kind of program it is, shown beside or instead of the name in menus.</extracomment>
        <translation>滚动圆演示</translation>
    </message>
    <message>
        <source>A wheel rolling without slipping inside or outside a fixed circle</source>
        <comment>package.comment</comment>
        <extracomment>The desktop entry&apos;s tooltip in menus: one line.</extracomment>
        <translation>一个轮子在定圆内侧或外侧做无滑动的滚动</translation>
    </message>
    <message>
        <source>geometry;hypocycloid;epicycloid;rolling;circle;</source>
        <comment>package.keywords</comment>
        <extracomment>Words a menu search finds the program by, each ended by &apos;;&apos; (no spaces around it). Keep the English words and add your language&apos;s after them, e.g. &quot;geometry;hypocycloid;...;Geometrie;Hypozykloide;&quot;.</extracomment>
        <translation>geometry;hypocycloid;epicycloid;rolling;circle;几何;内摆线;外摆线;滚动;圆;</translation>
    </message>
    <message>
        <source>Show a wheel rolling inside or outside a fixed circle</source>
        <comment>package.summary</comment>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>演示轮子在定圆内侧或外侧滚动</translation>
    </message>
    <message>
        <source>Rollwheel shows a rolling motion of plane geometry for students and teachers: a wheel, drawn as a circle with two perpendicular diameters, rolls without slipping along a fixed circle, inside it or outside it. The turning diameters show how far the wheel has turned while its centre went round.</source>
        <comment>package.description.motion</comment>
        <extracomment>The software centre&apos;s description, first paragraph.</extracomment>
        <translation>Rollwheel 为学生和教师演示平面几何中的滚动：一个画成带两条互相垂直直径的圆的轮子，沿一个定圆无滑动地滚动，可以在定圆内侧，也可以在外侧。转动的直径显示出轮心绕行时轮子转过了多少。</translation>
    </message>
    <message>
        <source>In a small control panel one sets the part of the plane that the picture shows, the radii of the fixed circle and of the wheel, the side on which the wheel rolls, and the speed. Setting draws the fixed circle and the wheel at its start; Start rolls the wheel 100 R / r steps, frame by frame, and leaves the picture as it was: its centre goes once round the fixed circle when the wheel&apos;s radius is 1, half round when it is 2. A teacher can change the values and replay the motion as often as the class needs.</source>
        <comment>package.description.panel</comment>
        <extracomment>The description&apos;s second paragraph; Setting and Start are the control panel&apos;s buttons (panel.setting, panel.start).</extracomment>
        <translation>在一个小控制面板中可以设置图中显示的平面范围、定圆和轮子的半径、轮子滚动的一侧以及速度。“准备”画出定圆和处于起始位置的轮子；“开始”让轮子逐帧滚动 100 R / r 步，并让图恢复原样：轮子半径为 1 时轮心绕定圆一周，为 2 时绕半周。教师可以更改数值，按全班的需要多次重放这一运动。</translation>
    </message>
    <message>
        <source>For teaching, the drawing window can also trace the path of the rim point (the hypocycloid or epicycloid), save the picture as a PNG image or as an SVG drawing for worksheets, copy it, record a roll as an animated GIF, and show the picture up to four times larger or full screen for a projector. It can roll until the curve closes (in 100 lcm(R, r) steps, the least common multiple of the two radii, so that R = 5, r = 2 draws the whole five-pointed star), trace a point inside or outside the wheel for the curves of a spirograph, and run Setting and Start by their keys, so that a lesson can be given from the full screen. All of it works by keyboard and is off until asked for.</source>
        <comment>package.description.teaching</comment>
        <extracomment>The description&apos;s third paragraph; lcm is the least common multiple.</extracomment>
        <translation>用于教学时，绘图窗口还可以描出轮缘上一点的轨迹（内摆线或外摆线），把图保存为 PNG 图像或用于练习纸的 SVG 图形，复制图，把一次滚动录成 GIF 动画，并把图放大到四倍或全屏显示在投影仪上。它可以一直滚动到曲线闭合（共 100 最小公倍数(R, r) 步，即两个半径的最小公倍数，所以 R = 5、r = 2 会画出完整的五角星），描出轮子内部或外部一点的轨迹以得到繁花曲线，还可以用按键执行“准备”和“开始”，从而在全屏状态下讲完一节课。所有功能都可以用键盘操作，并且在需要之前都是关闭的。</translation>
    </message>
    <message>
        <source>Packages are made for PCs and laptops (amd64) and for Raspberry Pi computers and ARM Chromebooks (arm64 and armhf), on Debian 12 and the systems built on it: Raspberry Pi OS and the Linux of a Chromebook.</source>
        <comment>package.description.systems</comment>
        <extracomment>The description&apos;s last paragraph.</extracomment>
        <translation>软件包适用于台式机和笔记本电脑（amd64），以及 Raspberry Pi 计算机和 ARM Chromebook（arm64 和 armhf），运行 Debian 12 及基于它的系统：Raspberry Pi OS 和 Chromebook 上的 Linux。</translation>
    </message>
</context>
<context>
    <name>Rollwheel</name>
    <message>
        <source>en</source>
        <comment>language</comment>
        <extracomment>The language of this table, as a BCP 47 tag: the page&apos;s lang attribute.</extracomment>
        <translation>zh-CN</translation>
    </message>
    <message>
        <source>Rollwheel</source>
        <comment>program.name</comment>
        <extracomment>The program&apos;s name.</extracomment>
        <translation>Rollwheel</translation>
    </message>
    <message>
        <source>English</source>
        <comment>language.name</comment>
        <extracomment>The language&apos;s own name as its speakers write it (its endonym, e.g. &quot;Deutsch&quot;, &quot;Français&quot;), as the Language menu lists it.</extracomment>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>menu.language</comment>
        <extracomment>The menu that lists the languages, each by its own name.</extracomment>
        <translation>语言</translation>
    </message>
    <message>
        <source>Shows every text of both windows in another language, for this run</source>
        <comment>menu.language.tip</comment>
        <translation>在本次运行中，用另一种语言显示两个窗口的全部文字</translation>
    </message>
    <message>
        <source>L</source>
        <comment>menu.language.key</comment>
        <translation>L</translation>
    </message>
    <message>
        <source>Write the decimal point as &apos;.&apos;, as in 2.5</source>
        <comment>field.decimal_point.tip</comment>
        <extracomment>Added to the number fields&apos; tooltips in a language that writes a decimal comma (language.decimal_comma &quot;yes&quot;); the point stays &apos;.&apos;.</extracomment>
        <translation>小数点请写作 &apos;.&apos;，例如 2.5</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value: write the decimal point as &apos;.&apos;, as in %2</source>
        <comment>fault.decimal_comma</comment>
        <extracomment>The error box&apos;s text for a field&apos;s text with a comma where the point goes, as fault.not_a_number words it: %1 the text as typed, %2 the same with &apos;.&apos; for the comma (e.g. &apos;2,5&apos; and 2.5).</extracomment>
        <translation>&apos;%1&apos; 不是有效的浮点数：小数点请写作 &apos;.&apos;，例如 %2</translation>
    </message>
    <message>
        <source>no</source>
        <comment>language.decimal_comma</comment>
        <extracomment>A flag, not shown: &quot;yes&quot; if your language writes 2,5 for two and a half, else &quot;no&quot;; the program then adds field.decimal_point.tip to the fields&apos; tooltips. Translate it as the English word &quot;yes&quot; or &quot;no&quot; only.</extracomment>
        <translation>no</translation>
    </message>
    <message>
        <source>one</source>
        <comment>number.1</comment>
        <translation>一</translation>
    </message>
    <message>
        <source>two</source>
        <comment>number.2</comment>
        <translation>两</translation>
    </message>
    <message>
        <source>three</source>
        <comment>number.3</comment>
        <translation>三</translation>
    </message>
    <message>
        <source>four</source>
        <comment>number.4</comment>
        <translation>四</translation>
    </message>
    <message>
        <source>five</source>
        <comment>number.5</comment>
        <translation>五</translation>
    </message>
    <message>
        <source>six</source>
        <comment>number.6</comment>
        <translation>六</translation>
    </message>
    <message>
        <source>seven</source>
        <comment>number.7</comment>
        <translation>七</translation>
    </message>
    <message>
        <source>eight</source>
        <comment>number.8</comment>
        <translation>八</translation>
    </message>
    <message>
        <source>nine</source>
        <comment>number.9</comment>
        <translation>九</translation>
    </message>
    <message>
        <source>ten</source>
        <comment>number.10</comment>
        <translation>十</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>sentences</comment>
        <extracomment>Joins two sentences of a description; a language written without spaces between sentences leaves the space out.</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Control panel</source>
        <comment>window.panel.caption</comment>
        <extracomment>The control panel&apos;s window caption.</extracomment>
        <translation>控制面板</translation>
    </message>
    <message>
        <source>Vantrel</source>
        <comment>window.drawing.caption</comment>
        <extracomment>The drawing window&apos;s caption while the program runs; a name of the program&apos;s own.</extracomment>
        <translation>Vantrel</translation>
    </message>
    <message>
        <source>2D - Curves</source>
        <comment>window.drawing.designed_caption</comment>
        <extracomment>The drawing window&apos;s caption at its creation, before the control panel renames it.</extracomment>
        <translation>2D - 曲线</translation>
    </message>
    <message>
        <source>Picture of the rolling wheel</source>
        <comment>picture.name</comment>
        <extracomment>The picture&apos;s name for screen readers.</extracomment>
        <translation>滚动的轮子的图</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>panel.setting</comment>
        <extracomment>Button: clears the picture and draws the fixed circle and the wheel.</extracomment>
        <translation>准备</translation>
    </message>
    <message>
        <source>Clear the picture; draw the fixed circle (red) and the wheel at its start (green).</source>
        <comment>panel.setting.tip</comment>
        <translation>清除图；画出定圆（红色）和处于起始位置的轮子（绿色）。</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>panel.start</comment>
        <extracomment>Button: rolls the wheel.</extracomment>
        <translation>开始</translation>
    </message>
    <message>
        <source>Roll the wheel along the fixed circle: %1 R / r frames, one per speed step.</source>
        <comment>panel.start.tip</comment>
        <extracomment>%1: frames per unit of R / r.</extracomment>
        <translation>让轮子沿定圆滚动：%1 R / r 帧，每个速度档一帧。</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>panel.exit</comment>
        <extracomment>Button: ends the program.</extracomment>
        <translation>退出</translation>
    </message>
    <message>
        <source>End the program.</source>
        <comment>panel.exit.tip</comment>
        <translation>结束程序。</translation>
    </message>
    <message>
        <source>Scale</source>
        <comment>panel.scale</comment>
        <extracomment>Label above the fields of the world window&apos;s edges.</extracomment>
        <translation>比例</translation>
    </message>
    <message>
        <source>x</source>
        <comment>panel.x</comment>
        <extracomment>Label of the fields x1 and x2; the axis&apos; name.</extracomment>
        <translation>x</translation>
    </message>
    <message>
        <source>y</source>
        <comment>panel.y</comment>
        <extracomment>Label of the fields y1 and y2; the axis&apos; name.</extracomment>
        <translation>y</translation>
    </message>
    <message>
        <source>Course</source>
        <comment>panel.course</comment>
        <extracomment>Label before the side the wheel rolls on.</extracomment>
        <translation>路线</translation>
    </message>
    <message>
        <source>Circle in</source>
        <comment>panel.side.inside</comment>
        <extracomment>The wheel rolls inside the fixed circle; clicking switches it.</extracomment>
        <translation>圆内</translation>
    </message>
    <message>
        <source>Circle out</source>
        <comment>panel.side.outside</comment>
        <extracomment>The wheel rolls outside the fixed circle; clicking switches it.</extracomment>
        <translation>圆外</translation>
    </message>
    <message>
        <source>Click to switch the wheel between rolling inside and outside the fixed circle (%1).</source>
        <comment>panel.side.tip</comment>
        <extracomment>%1: the key that switches the side.</extracomment>
        <translation>单击可让轮子在定圆内侧和外侧滚动之间切换（%1）。</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <comment>panel.side.key</comment>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>R =</source>
        <comment>panel.fixed_radius</comment>
        <extracomment>Label of the fixed circle&apos;s radius; R is its symbol.</extracomment>
        <translation>R =</translation>
    </message>
    <message>
        <source>R, fixed circle radius</source>
        <comment>panel.fixed_radius.name</comment>
        <translation>R，定圆半径</translation>
    </message>
    <message>
        <source>R: radius of the fixed circle, read by Setting. %1</source>
        <comment>panel.fixed_radius.tip</comment>
        <extracomment>%1: panel.world_units.</extracomment>
        <translation>R：定圆的半径，由“准备”读取。%1</translation>
    </message>
    <message>
        <source>r =</source>
        <comment>panel.wheel_radius</comment>
        <extracomment>Label of the wheel&apos;s radius; r is its symbol.</extracomment>
        <translation>r =</translation>
    </message>
    <message>
        <source>r, wheel radius</source>
        <comment>panel.wheel_radius.name</comment>
        <translation>r，轮子半径</translation>
    </message>
    <message>
        <source>r: radius of the wheel. %1</source>
        <comment>panel.wheel_radius.tip</comment>
        <extracomment>%1: panel.world_units.</extracomment>
        <translation>r：轮子的半径。%1</translation>
    </message>
    <message>
        <source>In world units, &apos;.&apos; as the decimal point.</source>
        <comment>panel.world_units</comment>
        <extracomment>Said of the number fields: the decimal point stays &apos;.&apos; in every language.</extracomment>
        <translation>以世界坐标单位表示，小数点为 &apos;.&apos;。</translation>
    </message>
    <message>
        <source>x1, left edge</source>
        <comment>panel.x1.name</comment>
        <translation>x1，左边界</translation>
    </message>
    <message>
        <source>x1: left edge of the picture. %1</source>
        <comment>panel.x1.tip</comment>
        <extracomment>%1: panel.world_units.</extracomment>
        <translation>x1：图的左边界。%1</translation>
    </message>
    <message>
        <source>x2, right edge</source>
        <comment>panel.x2.name</comment>
        <translation>x2，右边界</translation>
    </message>
    <message>
        <source>x2: right edge of the picture. %1</source>
        <comment>panel.x2.tip</comment>
        <extracomment>%1: panel.world_units.</extracomment>
        <translation>x2：图的右边界。%1</translation>
    </message>
    <message>
        <source>y1, bottom edge</source>
        <comment>panel.y1.name</comment>
        <translation>y1，下边界</translation>
    </message>
    <message>
        <source>y1: bottom edge of the picture. %1</source>
        <comment>panel.y1.tip</comment>
        <extracomment>%1: panel.world_units.</extracomment>
        <translation>y1：图的下边界。%1</translation>
    </message>
    <message>
        <source>y2, top edge, derived for square pixels</source>
        <comment>panel.y2.name</comment>
        <translation>y2，上边界，按正方形像素推算</translation>
    </message>
    <message>
        <source>y2: top edge of the picture, worked out from x1, x2 and y1 for square pixels; not editable. In world units.</source>
        <comment>panel.y2.tip</comment>
        <translation>y2：图的上边界，由 x1、x2 和 y1 按正方形像素算出；不可编辑。以世界坐标单位表示。</translation>
    </message>
    <message>
        <source>-6</source>
        <comment>panel.x1.startup</comment>
        <extracomment>The fields&apos; texts at start-up: numbers in the program&apos;s own notation, &apos;.&apos; as the point; not translated.</extracomment>
        <translation>-6</translation>
    </message>
    <message>
        <source>6</source>
        <comment>panel.x2.startup</comment>
        <extracomment>As panel.x1.startup.</extracomment>
        <translation>6</translation>
    </message>
    <message>
        <source>-6</source>
        <comment>panel.y1.startup</comment>
        <extracomment>As panel.x1.startup.</extracomment>
        <translation>-6</translation>
    </message>
    <message>
        <source>6</source>
        <comment>panel.y2.startup</comment>
        <extracomment>As panel.x1.startup.</extracomment>
        <translation>6</translation>
    </message>
    <message>
        <source>3</source>
        <comment>panel.fixed_radius.startup</comment>
        <extracomment>As panel.x1.startup.</extracomment>
        <translation>3</translation>
    </message>
    <message>
        <source>1</source>
        <comment>panel.wheel_radius.startup</comment>
        <extracomment>As panel.x1.startup.</extracomment>
        <translation>1</translation>
    </message>
    <message>
        <source>Speed</source>
        <comment>panel.speed</comment>
        <extracomment>Label of the speed trackbar.</extracomment>
        <translation>速度</translation>
    </message>
    <message>
        <source>max</source>
        <comment>panel.speed.max</comment>
        <extracomment>At the trackbar&apos;s top: the fastest frames.</extracomment>
        <translation>最快</translation>
    </message>
    <message>
        <source>min</source>
        <comment>panel.speed.min</comment>
        <extracomment>At the trackbar&apos;s bottom: the slowest frames.</extracomment>
        <translation>最慢</translation>
    </message>
    <message>
        <source>Speed, from max at the top to min at the bottom</source>
        <comment>panel.speed.name</comment>
        <extracomment>&quot;max&quot; and &quot;min&quot; are the labels panel.speed.max and panel.speed.min.</extracomment>
        <translation>速度，从顶部的最快到底部的最慢</translation>
    </message>
    <message>
        <source>Speed: %1 ms a frame at the top (max) to %2 ms at the bottom (min), in %3 steps.</source>
        <comment>panel.speed.tip</comment>
        <extracomment>%1 and %2: milliseconds a frame at the top and at the bottom; %3: the trackbar&apos;s number of positions.</extracomment>
        <translation>速度：顶部（最快）每帧 %1 ms，到底部（最慢）%2 ms，共 %3 档。</translation>
    </message>
    <message>
        <source>Picture functions</source>
        <comment>menu.name</comment>
        <extracomment>The picture&apos;s menu, for screen readers and the page&apos;s menu button.</extracomment>
        <translation>图的功能</translation>
    </message>
    <message>
        <source>Menu; Shift+F10</source>
        <comment>menu.open.key</comment>
        <extracomment>The keys that open the picture&apos;s menu.</extracomment>
        <translation>Menu; Shift+F10</translation>
    </message>
    <message>
        <source>Trace the rim point</source>
        <comment>menu.trace</comment>
        <translation>描出轮缘点的轨迹</translation>
    </message>
    <message>
        <source>Each roll leaves the path of the rim point in black over the picture, until the next Setting</source>
        <comment>menu.trace.tip</comment>
        <translation>每次滚动都在图上留下轮缘点的黑色轨迹，直到下一次“准备”</translation>
    </message>
    <message>
        <source>T</source>
        <comment>menu.trace.key</comment>
        <translation>T</translation>
    </message>
    <message>
        <source>Save the picture...</source>
        <comment>menu.save</comment>
        <translation>保存图...</translation>
    </message>
    <message>
        <source>Writes the picture as shown to %1</source>
        <comment>menu.save.tip</comment>
        <extracomment>%1: the formats, e.g. &quot;a PNG image or a scalable SVG drawing&quot;.</extracomment>
        <translation>把当前显示的图写成%1</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <comment>menu.save.key</comment>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Copy the picture</source>
        <comment>menu.copy</comment>
        <translation>复制图</translation>
    </message>
    <message>
        <source>Puts the picture as shown on the clipboard</source>
        <comment>menu.copy.tip</comment>
        <translation>把当前显示的图放到剪贴板上</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <comment>menu.copy.key</comment>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Record the next roll...</source>
        <comment>menu.record</comment>
        <translation>录制下一次滚动...</translation>
    </message>
    <message>
        <source>Writes every frame of the next Start, as shown, to an animated GIF</source>
        <comment>menu.record.tip</comment>
        <translation>把下一次“开始”的每一帧按显示的样子写入 GIF 动画</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <comment>menu.record.key</comment>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Larger view</source>
        <comment>menu.larger</comment>
        <translation>放大显示</translation>
    </message>
    <message>
        <source>Shows each picture pixel as a larger block, up to %1 times</source>
        <comment>menu.larger.tip</comment>
        <extracomment>%1: the largest view scale, as a word.</extracomment>
        <translation>把图的每个像素显示为更大的方块，最多%1倍</translation>
    </message>
    <message>
        <source>Ctrl++; Ctrl+=</source>
        <comment>menu.larger.key</comment>
        <extracomment>The second key: plus needs Shift on most keyboards.</extracomment>
        <translation>Ctrl++; Ctrl+=</translation>
    </message>
    <message>
        <source>Smaller view</source>
        <comment>menu.smaller</comment>
        <translation>缩小显示</translation>
    </message>
    <message>
        <source>Shows each picture pixel as a smaller block</source>
        <comment>menu.smaller.tip</comment>
        <translation>把图的每个像素显示为更小的方块</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <comment>menu.smaller.key</comment>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Designed size</source>
        <comment>menu.designed_size</comment>
        <extracomment>The view at the picture&apos;s own size, pixel for pixel.</extracomment>
        <translation>原始大小</translation>
    </message>
    <message>
        <source>Shows the picture at its own %1 x %2 pixels</source>
        <comment>menu.designed_size.tip</comment>
        <extracomment>%1 x %2: the picture&apos;s width and height.</extracomment>
        <translation>按图本身的 %1 x %2 像素显示</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <comment>menu.designed_size.key</comment>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Full screen</source>
        <comment>menu.full_screen</comment>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Fills the screen with the picture as large as it fits; %1 leaves</source>
        <comment>menu.full_screen.tip</comment>
        <extracomment>%1: the key that leaves the full screen.</extracomment>
        <translation>用尽可能大的图填满屏幕；按 %1 退出</translation>
    </message>
    <message>
        <source>F11</source>
        <comment>menu.full_screen.key</comment>
        <translation>F11</translation>
    </message>
    <message>
        <source>Esc</source>
        <comment>menu.full_screen.leave_key</comment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Projector view</source>
        <comment>menu.projector</comment>
        <extracomment>A view for a projector: drawn smooth with wide lines.</extracomment>
        <translation>投影视图</translation>
    </message>
    <message>
        <source>Draws the picture smooth from its figures with wide lines, one step larger than the whole blocks and filling the full screen&apos;s height</source>
        <comment>menu.projector.tip</comment>
        <translation>根据图形用粗线平滑地画出图，比整块显示大一档，并占满全屏的高度</translation>
    </message>
    <message>
        <source>P</source>
        <comment>menu.projector.key</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>menu.setting</comment>
        <extracomment>The panel&apos;s Setting, from the picture.</extracomment>
        <translation>准备</translation>
    </message>
    <message>
        <source>Clears the picture and draws the fixed circle and the wheel at its start, as the panel&apos;s Setting</source>
        <comment>menu.setting.tip</comment>
        <translation>与面板上的“准备”一样，清除图并画出定圆和处于起始位置的轮子</translation>
    </message>
    <message>
        <source>N</source>
        <comment>menu.setting.key</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>menu.start</comment>
        <extracomment>The panel&apos;s Start, from the picture.</extracomment>
        <translation>开始</translation>
    </message>
    <message>
        <source>Rolls the wheel %1 R / r steps, as the panel&apos;s Start</source>
        <comment>menu.start.tip</comment>
        <extracomment>%1: steps per unit of R / r.</extracomment>
        <translation>与面板上的“开始”一样，让轮子滚动 %1 R / r 步</translation>
    </message>
    <message>
        <source>Space</source>
        <comment>menu.start.key</comment>
        <translation>Space</translation>
    </message>
    <message>
        <source>Roll until the curve closes</source>
        <comment>menu.closing_roll</comment>
        <translation>滚动到曲线闭合</translation>
    </message>
    <message>
        <source>Rolls the wheel until the traced point is back where it started: %1 lcm(R, r) steps</source>
        <comment>menu.closing_roll.tip</comment>
        <extracomment>%1: steps per unit of R and r; lcm is the least common multiple.</extracomment>
        <translation>让轮子一直滚动，直到描迹点回到起点：%1 最小公倍数(R, r) 步</translation>
    </message>
    <message>
        <source>Shift+Space</source>
        <comment>menu.closing_roll.key</comment>
        <translation>Shift+Space</translation>
    </message>
    <message>
        <source>Traced point...</source>
        <comment>menu.traced_point</comment>
        <extracomment>Opens a dialog.</extracomment>
        <translation>描迹点...</translation>
    </message>
    <message>
        <source>Sets how far from the wheel&apos;s centre the traced point is, from %1 to %2 radii</source>
        <comment>menu.traced_point.tip</comment>
        <extracomment>%1 to %2: the range of the distance, in radii of the wheel.</extracomment>
        <translation>设置描迹点到轮心的距离，从 %1 到 %2 个半径</translation>
    </message>
    <message>
        <source>%1, on</source>
        <comment>menu.switch.on</comment>
        <extracomment>%1: a function&apos;s name; said by a screen reader of a function that is switched on.</extracomment>
        <translation>%1，开</translation>
    </message>
    <message>
        <source>%1, off</source>
        <comment>menu.switch.off</comment>
        <extracomment>As menu.switch.on, of a function switched off.</extracomment>
        <translation>%1，关</translation>
    </message>
    <message>
        <source>%1. Now on.</source>
        <comment>menu.switch.now_on</comment>
        <extracomment>%1: a function&apos;s tip; said by a screen reader of a function that is switched on.</extracomment>
        <translation>%1。现在已打开。</translation>
    </message>
    <message>
        <source>%1. Now off.</source>
        <comment>menu.switch.now_off</comment>
        <extracomment>As menu.switch.now_on, of a function switched off.</extracomment>
        <translation>%1。现在已关闭。</translation>
    </message>
    <message>
        <source>Save the picture</source>
        <comment>dialog.save.title</comment>
        <translation>保存图</translation>
    </message>
    <message>
        <source>rollwheel.png</source>
        <comment>dialog.save.file</comment>
        <extracomment>The file name the save dialog offers.</extracomment>
        <translation>rollwheel.png</translation>
    </message>
    <message>
        <source>Record the next roll</source>
        <comment>dialog.record.title</comment>
        <translation>录制下一次滚动</translation>
    </message>
    <message>
        <source>rollwheel.gif</source>
        <comment>dialog.record.file</comment>
        <extracomment>The file name the recording&apos;s dialog offers.</extracomment>
        <translation>rollwheel.gif</translation>
    </message>
    <message>
        <source>rollwheel.svg</source>
        <comment>dialog.svg.file</comment>
        <extracomment>The file name of the SVG drawing the page offers.</extracomment>
        <translation>rollwheel.svg</translation>
    </message>
    <message>
        <source>Size of the drawn picture</source>
        <comment>dialog.drawn_size.title</comment>
        <translation>绘制图的大小</translation>
    </message>
    <message>
        <source>Width and height in pixels:</source>
        <comment>dialog.drawn_size.label</comment>
        <translation>宽度和高度（像素）：</translation>
    </message>
    <message>
        <source>Traced point</source>
        <comment>dialog.traced_point.title</comment>
        <translation>描迹点</translation>
    </message>
    <message>
        <source>Distance from the wheel&apos;s centre, in wheel radii
(%1: the rim point; below %1 inside the wheel, above %1 outside it):</source>
        <comment>dialog.traced_point.label</comment>
        <extracomment>%1: the rim point&apos;s distance; the line break stays.</extracomment>
        <translation>到轮心的距离，以轮子半径为单位
（%1：轮缘点；小于 %1 在轮内，大于 %1 在轮外）：</translation>
    </message>
    <message>
        <source>%1 (*.%2)</source>
        <comment>file_type</comment>
        <extracomment>A file type: %1 its kind, %2 the file name&apos;s ending (not translated).</extracomment>
        <translation>%1 (*.%2)</translation>
    </message>
    <message>
        <source>%1, %2 x %3, each pixel %4 x %4 (*.%5)</source>
        <comment>file_type.whole_blocks</comment>
        <extracomment>A file type of a larger picture: %1 its kind, %2 x %3 its size in pixels, each picture pixel a block of %4 x %4, %5 the ending.</extracomment>
        <translation>%1，%2 x %3，每个像素 %4 x %4 (*.%5)</translation>
    </message>
    <message>
        <source>%1 drawn smooth at a size you choose (*.%2)</source>
        <comment>file_type.drawn</comment>
        <extracomment>A file type: %1 its kind, %2 the ending.</extracomment>
        <translation>%1，按你选择的大小平滑绘制 (*.%2)</translation>
    </message>
    <message>
        <source>PNG image</source>
        <comment>file_type.png</comment>
        <translation>PNG 图像</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <comment>file_type.svg</comment>
        <translation>SVG 图形</translation>
    </message>
    <message>
        <source>GIF animation</source>
        <comment>file_type.gif</comment>
        <translation>GIF 动画</translation>
    </message>
    <message>
        <source>a PNG image</source>
        <comment>file_type.png.words</comment>
        <extracomment>In menu.save.tip.</extracomment>
        <translation>PNG 图像</translation>
    </message>
    <message>
        <source>a scalable SVG drawing</source>
        <comment>file_type.svg.words</comment>
        <extracomment>In menu.save.tip.</extracomment>
        <translation>可缩放的 SVG 图形</translation>
    </message>
    <message>
        <source>a %1 image</source>
        <comment>file_type.image.words</comment>
        <extracomment>%1: an image format&apos;s name, e.g. BMP.</extracomment>
        <translation>%1 图像</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>choices</comment>
        <extracomment>Joins two choices, e.g. two formats in menu.save.tip.</extracomment>
        <translation>%1或%2</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <comment>fault.invalid_operation</comment>
        <translation>无效的浮点运算</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <comment>fault.division_by_zero</comment>
        <translation>浮点除以零</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <comment>fault.overflow</comment>
        <translation>浮点溢出</translation>
    </message>
    <message>
        <source>Floating point error</source>
        <comment>fault.floating_point</comment>
        <translation>浮点错误</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <comment>fault.not_a_number</comment>
        <extracomment>%1: the field&apos;s text as typed.</extracomment>
        <translation>&apos;%1&apos; 不是有效的浮点数</translation>
    </message>
    <message>
        <source>Not enough timers available</source>
        <comment>fault.no_timer</comment>
        <extracomment>The pacing timer could not be started.</extracomment>
        <translation>可用的定时器不足</translation>
    </message>
    <message>
        <source>Too many animations running inside each other: this Start is not run</source>
        <comment>fault.too_deep</comment>
        <extracomment>A Start clicked during a roll runs inside it; too many such are refused.</extracomment>
        <translation>相互嵌套运行的动画太多：本次“开始”不执行</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <comment>fault.unknown</comment>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <comment>fault.write</comment>
        <extracomment>%1: the file&apos;s path; %2: why, e.g. fault.write.no_format.</extracomment>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>its ending names no format this program writes; it writes %1</source>
        <comment>fault.write.no_format</comment>
        <extracomment>%1: the endings, e.g. &quot;.png, .svg, .bmp&quot;.</extracomment>
        <translation>其扩展名不对应本程序能写的任何格式；本程序能写 %1</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <comment>fault.write.failed</comment>
        <translation>无法写入文件</translation>
    </message>
    <message>
        <source>GIF %1: %2</source>
        <comment>fault.gif</comment>
        <extracomment>%1: the part of the GIF being written (fault.gif.*); %2: why.</extracomment>
        <translation>GIF %1：%2</translation>
    </message>
    <message>
        <source>header</source>
        <comment>fault.gif.header</comment>
        <translation>文件头</translation>
    </message>
    <message>
        <source>loop</source>
        <comment>fault.gif.loop</comment>
        <translation>循环</translation>
    </message>
    <message>
        <source>frame</source>
        <comment>fault.gif.frame</comment>
        <translation>帧</translation>
    </message>
    <message>
        <source>end</source>
        <comment>fault.gif.end</comment>
        <translation>结尾</translation>
    </message>
    <message>
        <source>The picture&apos;s colours do not fit a GIF palette</source>
        <comment>fault.gif.palette</comment>
        <translation>图的颜色放不进 GIF 调色板</translation>
    </message>
    <message>
        <source>A frame has more colours than a GIF palette holds</source>
        <comment>fault.gif.frame_colours</comment>
        <translation>某一帧的颜色多于 GIF 调色板能容纳的数量</translation>
    </message>
    <message>
        <source>Empty white picture. Setting draws the fixed circle and the wheel.</source>
        <comment>describe.blank</comment>
        <translation>空白的白色图。“准备”会画出定圆和轮子。</translation>
    </message>
    <message>
        <source>Fixed circle of radius %1 in red, centred at 0, 0; wheel of radius %2 in green, inside it, at its start. Shown: x from %3 to %4, y from %5 to %6.</source>
        <comment>describe.setting.inside</comment>
        <extracomment>%1, %2: the radii; %3 to %6: the edges of the world window shown.</extracomment>
        <translation>半径为 %1 的红色定圆，圆心在 0, 0；半径为 %2 的绿色轮子，在定圆内侧，处于起始位置。显示范围：x 从 %3 到 %4，y 从 %5 到 %6。</translation>
    </message>
    <message>
        <source>Fixed circle of radius %1 in red, centred at 0, 0; wheel of radius %2 in green, outside it, at its start. Shown: x from %3 to %4, y from %5 to %6.</source>
        <comment>describe.setting.outside</comment>
        <extracomment>%1, %2: the radii; %3 to %6: the edges of the world window shown.</extracomment>
        <translation>半径为 %1 的红色定圆，圆心在 0, 0；半径为 %2 的绿色轮子，在定圆外侧，处于起始位置。显示范围：x 从 %3 到 %4，y 从 %5 到 %6。</translation>
    </message>
    <message>
        <source>Wheel rolling inside the fixed circle: frame %1 of %2.</source>
        <comment>describe.rolling.inside</comment>
        <extracomment>%1: the frame shown; %2: the roll&apos;s frames.</extracomment>
        <translation>轮子在定圆内侧滚动：第 %1 帧，共 %2 帧。</translation>
    </message>
    <message>
        <source>Wheel rolling outside the fixed circle: frame %1 of %2.</source>
        <comment>describe.rolling.outside</comment>
        <extracomment>%1: the frame shown; %2: the roll&apos;s frames.</extracomment>
        <translation>轮子在定圆外侧滚动：第 %1 帧，共 %2 帧。</translation>
    </message>
    <message numerus="yes">
        <source>Rolled %n frames and back where it was.</source>
        <comment>describe.rolled</comment>
        <extracomment>%n: the frames rolled.</extracomment>
        <translation>
            <numerusform>滚动了 %n 帧，回到了原处。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The curve closes only after more than %n frames: the roll stopped there.</source>
        <comment>describe.not_closed</comment>
        <extracomment>%n: the most frames a roll until the curve closes shows.</extracomment>
        <translation>
            <numerusform>曲线要在超过 %n 帧之后才闭合：滚动在那里停止了。</numerusform>
        </translation>
    </message>
    <message>
        <source>The path of the rim point is traced in black.</source>
        <comment>describe.trace.rim</comment>
        <translation>轮缘点的轨迹以黑色描出。</translation>
    </message>
    <message>
        <source>The path of the point %1 wheel radii from the wheel&apos;s centre is traced in black, with a dot on it.</source>
        <comment>describe.trace.point</comment>
        <extracomment>%1: the distance in wheel radii, a decimal other than 1.</extracomment>
        <translation>距轮心 %1 个轮子半径的点的轨迹以黑色描出，轨迹上有一个圆点。</translation>
    </message>
    <message>
        <source>This roll is being recorded.</source>
        <comment>describe.recording</comment>
        <translation>正在录制这次滚动。</translation>
    </message>
    <message>
        <source>The next roll will be recorded.</source>
        <comment>describe.record_next</comment>
        <translation>将录制下一次滚动。</translation>
    </message>
    <message>
        <source>Projector view: the picture is drawn smooth from its figures, not pixel for pixel.</source>
        <comment>describe.projector</comment>
        <translation>投影视图：图是根据图形平滑绘制的，而不是逐像素显示。</translation>
    </message>
    <message>
        <source>Rolling wheel</source>
        <comment>svg.title</comment>
        <translation>滚动的轮子</translation>
    </message>
    <message>
        <source>World window: x from %1 (left edge) to %2 (right edge), y from %3 (bottom edge) to %4 (top edge)</source>
        <comment>svg.description</comment>
        <extracomment>%1 to %4: the world window&apos;s edges.</extracomment>
        <translation>世界窗口：x 从 %1（左边界）到 %2（右边界），y 从 %3（下边界）到 %4（上边界）</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>page.title</comment>
        <extracomment>%1: the program&apos;s name.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>A wheel rolling on a fixed circle, inside or outside it.</source>
        <comment>page.description</comment>
        <translation>一个在定圆上滚动的轮子，在圆内或圆外。</translation>
    </message>
    <message>
        <source>%1 needs JavaScript switched on.</source>
        <comment>page.needs_javascript</comment>
        <extracomment>%1: the program&apos;s name.</extracomment>
        <translation>%1 需要启用 JavaScript。</translation>
    </message>
    <message>
        <source>%1 has ended</source>
        <comment>page.ended.title</comment>
        <extracomment>%1: the program&apos;s name.</extracomment>
        <translation>%1 已结束</translation>
    </message>
    <message>
        <source>Exit ended the program. To start it again, reload this page (F5, or Ctrl+R; on an iPad, pull the page down or tap the reload button).</source>
        <comment>page.ended.text</comment>
        <extracomment>The browser&apos;s own keys to reload a page.</extracomment>
        <translation>“退出”结束了程序。要重新启动，请重新加载本页（F5 或 Ctrl+R；在 iPad 上，向下拉页面或轻点重新加载按钮）。</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>page.ok</comment>
        <extracomment>The error box&apos;s one button.</extracomment>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>page.cancel</comment>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 (the %2 key or %3 on the picture)</source>
        <comment>page.menu.button.tip</comment>
        <extracomment>%1: menu.name; %2, %3: the keys that open the menu.</extracomment>
        <translation>%1（%2 键，或在图上按 %3）</translation>
    </message>
    <message>
        <source>Save the picture as PNG</source>
        <comment>page.menu.save_png</comment>
        <translation>将图保存为 PNG</translation>
    </message>
    <message>
        <source>Downloads the picture as shown, pixel for pixel, as PNG</source>
        <comment>page.menu.save_png.tip</comment>
        <translation>按显示的样子逐像素下载图，格式为 PNG</translation>
    </message>
    <message>
        <source>Save the picture as SVG</source>
        <comment>page.menu.save_svg</comment>
        <translation>将图保存为 SVG</translation>
    </message>
    <message>
        <source>Downloads the picture as shown as an SVG drawing, for printing at any size</source>
        <comment>page.menu.save_svg.tip</comment>
        <translation>按显示的样子把图下载为 SVG 图形，可按任意大小打印</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <comment>page.menu.save_svg.key</comment>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Record the next roll</source>
        <comment>page.menu.record</comment>
        <translation>录制下一次滚动</translation>
    </message>
    <message>
        <source>Downloads every frame of the next Start, as shown, as an animated GIF when it ends</source>
        <comment>page.menu.record.tip</comment>
        <translation>下一次“开始”结束时，按显示的样子把它的每一帧下载为 GIF 动画</translation>
    </message>
    <message>
        <source>The distance is a number from %1 to %2.</source>
        <comment>page.traced_point.out_of_range</comment>
        <extracomment>%1 to %2: the range of the traced point&apos;s distance.</extracomment>
        <translation>距离是从 %1 到 %2 的数。</translation>
    </message>
    <message>
        <source>Stop the roll</source>
        <comment>menu.stop</comment>
        <translation>停止滚动</translation>
    </message>
    <message>
        <source>Ends every running roll at once, the picture as the roll&apos;s end leaves it</source>
        <comment>menu.stop.tip</comment>
        <translation>立即结束所有正在进行的滚动，图保持滚动结束时的样子</translation>
    </message>
    <message>
        <source>S</source>
        <comment>menu.stop.key</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>menu.pause</comment>
        <extracomment>The item while the roll runs; it becomes menu.resume while paused.</extracomment>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>menu.resume</comment>
        <extracomment>The item menu.pause while the roll is paused.</extracomment>
        <translation>继续</translation>
    </message>
    <message>
        <source>Holds the roll at the frame it shows, or rolls on from there (Space too while rolling)</source>
        <comment>menu.pause.tip</comment>
        <extracomment>Space does it too while a roll runs.</extracomment>
        <translation>让滚动停在当前显示的帧上，或从那里继续滚动（滚动时按 Space 也可以）</translation>
    </message>
    <message>
        <source>K; Pause</source>
        <comment>menu.pause.key</comment>
        <translation>K; Pause</translation>
    </message>
    <message>
        <source>Step forward</source>
        <comment>menu.step_forward</comment>
        <translation>前进一帧</translation>
    </message>
    <message>
        <source>Shows the roll&apos;s next frame and holds it, pausing the roll first</source>
        <comment>menu.step_forward.tip</comment>
        <translation>先暂停滚动，再显示下一帧并停在那里</translation>
    </message>
    <message>
        <source>Right; .</source>
        <comment>menu.step_forward.key</comment>
        <translation>Right; .</translation>
    </message>
    <message>
        <source>Step back</source>
        <comment>menu.step_back</comment>
        <translation>后退一帧</translation>
    </message>
    <message>
        <source>Shows the roll&apos;s frame before, exactly as it was, and holds it, pausing the roll first</source>
        <comment>menu.step_back.tip</comment>
        <translation>先暂停滚动，再按原样显示前一帧并停在那里</translation>
    </message>
    <message>
        <source>Left; ,</source>
        <comment>menu.step_back.key</comment>
        <translation>Left; ,</translation>
    </message>
    <message numerus="yes">
        <source>Paused at frame %1 of %n.</source>
        <comment>describe.paused</comment>
        <extracomment>%1: the frame shown; %n: the roll&apos;s frames.</extracomment>
        <translation>
            <numerusform>暂停在第 %1 帧，共 %n 帧。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped at frame %1 of %n, the picture back as it was.</source>
        <comment>describe.stopped</comment>
        <extracomment>%1: the frame shown last; %n: the roll&apos;s frames.</extracomment>
        <translation>
            <numerusform>停止在第 %1 帧，共 %n 帧，图已恢复原样。</numerusform>
        </translation>
    </message>
    <message>
        <source>Show angles</source>
        <comment>menu.angles</comment>
        <translation>显示角度</translation>
    </message>
    <message>
        <source>Draws the line of centres, the contact point and the wheel&apos;s radius to the traced point over the picture, with the angles turned so far</source>
        <comment>menu.angles.tip</comment>
        <translation>在图上画出连心线、切点以及从轮心到描迹点的半径，并标出到目前为止转过的角度</translation>
    </message>
    <message>
        <source>A</source>
        <comment>menu.angles.key</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>Curves in colours</source>
        <comment>menu.curves</comment>
        <translation>曲线分色显示</translation>
    </message>
    <message>
        <source>Traces each roll in its own colour until the next Setting, with a legend of its radii, side and point, to compare curves side by side</source>
        <comment>menu.curves.tip</comment>
        <translation>直到下一次“准备”，每次滚动都用各自的颜色描出轨迹，并附上标明半径、滚动的一侧和描迹点的图例，便于并排比较曲线</translation>
    </message>
    <message>
        <source>C</source>
        <comment>menu.curves.key</comment>
        <translation>C</translation>
    </message>
    <message>
        <source>centre %1°, wheel %2°: %3 (ratio %4)</source>
        <comment>angles.readout</comment>
        <extracomment>The angles readout: %1 the centre&apos;s turn about the fixed circle&apos;s centre and %2 the wheel&apos;s about its own, in degrees, positive in the sense the centre goes round; %3 the wheel&apos;s whole turns (angles.turned.*); %4 the wheel&apos;s turns for each turn of its centre.</extracomment>
        <translation>轮心 %1°，轮子 %2°：%3（比值 %4）</translation>
    </message>
    <message>
        <source>not yet a whole turn</source>
        <comment>angles.turned.none</comment>
        <translation>还没有转满一圈</translation>
    </message>
    <message>
        <source>it turned once</source>
        <comment>angles.turned.once</comment>
        <translation>转了一圈</translation>
    </message>
    <message>
        <source>it turned twice</source>
        <comment>angles.turned.twice</comment>
        <translation>转了两圈</translation>
    </message>
    <message>
        <source>it turned %1 times</source>
        <comment>angles.turned.times</comment>
        <extracomment>%1: the wheel&apos;s whole turns, three or more, as a word or a number.</extracomment>
        <translation>转了%1圈</translation>
    </message>
    <message>
        <source>R %1, r %2, %3, point %4</source>
        <comment>curves.legend</comment>
        <extracomment>A curve&apos;s line in the legend: %1 and %2 the radii, %3 the side (curves.inside or curves.outside), %4 the traced point&apos;s distance in wheel radii.</extracomment>
        <translation>R %1，r %2，%3，点 %4</translation>
    </message>
    <message>
        <source>inside</source>
        <comment>curves.inside</comment>
        <translation>内侧</translation>
    </message>
    <message>
        <source>outside</source>
        <comment>curves.outside</comment>
        <translation>外侧</translation>
    </message>
    <message>
        <source>Angles: %1.</source>
        <comment>describe.angles</comment>
        <extracomment>%1: the angles readout (angles.readout).</extracomment>
        <translation>角度：%1。</translation>
    </message>
    <message>
        <source>Each roll&apos;s curve is in its own colour: %1.</source>
        <comment>describe.curves</comment>
        <extracomment>%1: the legend&apos;s lines (curves.legend), joined by describe.curves.join.</extracomment>
        <translation>每次滚动的曲线都有各自的颜色：%1。</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>describe.curves.curve</comment>
        <extracomment>Joins a curve&apos;s colour and its legend line in describe.curves: %1 the colour&apos;s name, %2 the line.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>describe.curves.join</comment>
        <extracomment>Joins the curves in describe.curves.</extracomment>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>black</source>
        <comment>colour.1</comment>
        <extracomment>The curves&apos; colours, in their order, for screen readers.</extracomment>
        <translation>黑色</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>colour.2</comment>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>green</source>
        <comment>colour.3</comment>
        <translation>绿色</translation>
    </message>
    <message>
        <source>orange</source>
        <comment>colour.4</comment>
        <translation>橙色</translation>
    </message>
    <message>
        <source>purple</source>
        <comment>colour.5</comment>
        <translation>紫色</translation>
    </message>
    <message>
        <source>brown</source>
        <comment>colour.6</comment>
        <translation>棕色</translation>
    </message>
    <message>
        <source>Print...</source>
        <comment>menu.print</comment>
        <extracomment>Opens the system&apos;s print dialog.</extracomment>
        <translation>打印...</translation>
    </message>
    <message>
        <source>Prints the picture drawn smooth from its figures, as large as the page allows, with R, r, the side and the traced point below it</source>
        <comment>menu.print.tip</comment>
        <translation>根据图形平滑地画出图，在纸张允许的范围内尽量大地打印，并在图下方注明 R、r、滚动的一侧和描迹点</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <comment>menu.print.key</comment>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Rollwheel picture</source>
        <comment>print.document</comment>
        <extracomment>The print job&apos;s name in the system&apos;s queue.</extracomment>
        <translation>Rollwheel 图</translation>
    </message>
    <message>
        <source>The picture could not be printed</source>
        <comment>print.failed</comment>
        <translation>无法打印图</translation>
    </message>
    <message>
        <source>No printer is set up on this computer, so the picture cannot be printed</source>
        <comment>print.no_printer</comment>
        <translation>这台计算机上没有设置打印机，因此无法打印图</translation>
    </message>
    <message>
        <source>R = %1, r = %2, the wheel rolling inside the fixed circle; traced point %3 wheel radii from the wheel&apos;s centre</source>
        <comment>print.caption.inside</comment>
        <extracomment>Below the printed picture: %1 the fixed circle&apos;s radius, %2 the wheel&apos;s, %3 the traced point&apos;s distance from the wheel&apos;s centre.</extracomment>
        <translation>R = %1，r = %2，轮子在定圆内侧滚动；描迹点距轮心 %3 个轮子半径</translation>
    </message>
    <message>
        <source>R = %1, r = %2, the wheel rolling outside the fixed circle; traced point %3 wheel radii from the wheel&apos;s centre</source>
        <comment>print.caption.outside</comment>
        <extracomment>As print.caption.inside, the wheel outside the circle.</extracomment>
        <translation>R = %1，r = %2，轮子在定圆外侧滚动；描迹点距轮心 %3 个轮子半径</translation>
    </message>
    <message>
        <source>Nothing drawn yet: Setting draws the fixed circle and the wheel</source>
        <comment>print.caption.blank</comment>
        <extracomment>Below a picture printed before the first Setting.</extracomment>
        <translation>尚未画出任何内容：“准备”会画出定圆和轮子</translation>
    </message>
    <message>
        <source>Show the control panel</source>
        <comment>menu.show_panel</comment>
        <translation>显示控制面板</translation>
    </message>
    <message>
        <source>Brings back the closed control panel where it was, its fields as they were</source>
        <comment>menu.show_panel.tip</comment>
        <translation>在原来的位置重新显示已关闭的控制面板，各输入框保持原样</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>menu.help</comment>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Says what the program shows and lists every function of this menu with its key</source>
        <comment>menu.help.tip</comment>
        <translation>说明程序显示的内容，并列出此菜单的全部功能及其按键</translation>
    </message>
    <message>
        <source>F1</source>
        <comment>menu.help.key</comment>
        <translation>F1</translation>
    </message>
    <message>
        <source>Rollwheel help</source>
        <comment>help.title</comment>
        <extracomment>The help window&apos;s caption.</extracomment>
        <translation>Rollwheel 帮助</translation>
    </message>
    <message>
        <source>A wheel rolls on a fixed circle, inside or outside it, and a point of the wheel draws a curve. In the control panel, R is the fixed circle&apos;s radius and r the wheel&apos;s; Setting draws the fixed circle (red) and the wheel at its start (green), Start rolls the wheel, the slider sets its speed and the side&apos;s label switches the wheel between inside and outside.</source>
        <comment>help.about</comment>
        <extracomment>The help&apos;s opening lines, before the list of the menu&apos;s functions.</extracomment>
        <translation>一个轮子在定圆的内侧或外侧滚动，轮子上的一点画出一条曲线。在控制面板中，R 是定圆的半径，r 是轮子的半径；“准备”画出定圆（红色）和处于起始位置的轮子（绿色），“开始”让轮子滚动，滑块设置滚动的速度，单击表示滚动一侧的标签（“圆内”或“圆外”）可让轮子在圆内和圆外之间切换。</translation>
    </message>
    <message>
        <source>The picture&apos;s menu (a right click on the picture, %1 or %2) holds these functions:</source>
        <comment>help.functions</comment>
        <extracomment>%1, %2: the keys that open the picture&apos;s menu.</extracomment>
        <translation>图的菜单（在图上单击右键，或按 %1 或 %2 打开）包含以下功能：</translation>
    </message>
    <message>
        <source>Function</source>
        <comment>help.column.function</comment>
        <extracomment>Headings of the help&apos;s list of functions.</extracomment>
        <translation>功能</translation>
    </message>
    <message>
        <source>Key</source>
        <comment>help.column.key</comment>
        <translation>按键</translation>
    </message>
    <message>
        <source>What it does</source>
        <comment>help.column.what</comment>
        <translation>作用</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>help.close</comment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>%1 closes this window.</source>
        <comment>help.closing</comment>
        <extracomment>%1: the key that closes the help.</extracomment>
        <translation>按 %1 关闭此窗口。</translation>
    </message>
    <message>
        <source>Esc</source>
        <comment>help.close.key</comment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>a recording is written as an animated GIF only; give its name the ending %1 or none</source>
        <comment>fault.write.recording_not_gif</comment>
        <extracomment>Why a recording&apos;s file is refused: %1 the ending it must have.</extracomment>
        <translation>录制只能写成 GIF 动画；请给文件名加上扩展名 %1，或不加扩展名</translation>
    </message>
    <message>
        <source>Start again</source>
        <comment>page.ended.start_again</comment>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>Starts the program again as this page first opened it</source>
        <comment>page.ended.start_again.tip</comment>
        <translation>按本页最初打开时的样子重新启动程序</translation>
    </message>
    <message>
        <source>A new version of %1 is ready.</source>
        <comment>page.update.ready</comment>
        <extracomment>%1: the program&apos;s name.</extracomment>
        <translation>%1 的新版本已就绪。</translation>
    </message>
    <message>
        <source>Reload</source>
        <comment>page.update.reload</comment>
        <translation>重新加载</translation>
    </message>
    <message>
        <source>Opens the new version; during a roll, as soon as it has ended</source>
        <comment>page.update.reload.tip</comment>
        <translation>打开新版本；如果正在滚动，则在滚动结束后立即打开</translation>
    </message>
    <message>
        <source>Copy a link to this lesson</source>
        <comment>page.menu.lesson_link</comment>
        <translation>复制本课的链接</translation>
    </message>
    <message>
        <source>Puts a link on the clipboard that opens the program set up as now: the fields, the side, the speed, the trace and the traced point</source>
        <comment>page.menu.lesson_link.tip</comment>
        <translation>把一个链接放到剪贴板上，它会按现在的设置打开程序：各输入框、滚动的一侧、速度、轨迹和描迹点</translation>
    </message>
    <message>
        <source>The link is on the clipboard.</source>
        <comment>page.lesson_link.copied</comment>
        <translation>链接已复制到剪贴板。</translation>
    </message>
    <message>
        <source>Link to this lesson</source>
        <comment>page.lesson_link.title</comment>
        <extracomment>The box shown where the browser refuses the page the clipboard.</extracomment>
        <translation>本课的链接</translation>
    </message>
    <message>
        <source>The browser does not let the page copy. Copy the link from here:</source>
        <comment>page.lesson_link.label</comment>
        <translation>浏览器不允许本页复制。请从这里复制链接：</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>page.lesson_link.close</comment>
        <translation>关闭</translation>
    </message>
</context>
</TS>
