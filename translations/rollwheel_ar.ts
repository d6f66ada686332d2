<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Packaging</name>
    <message>
        <source>Rolling wheel demonstration</source>
        <comment>package.generic_name</comment>
        <extracomment>The desktop entry&apos;s generic name: what kind of program it is, shown beside or instead of the name in menus.</extracomment>
        <translation>عرض عجلة متدحرجة</translation>
    </message>
    <message>
        <source>A wheel rolling without slipping inside or outside a fixed circle</source>
        <comment>package.comment</comment>
        <extracomment>The desktop entry&apos;s tooltip in menus: one line.</extracomment>
        <translation>عجلة تتدحرج دون انزلاق داخل دائرة ثابتة أو خارجها</translation>
    </message>
    <message>
        <source>geometry;hypocycloid;epicycloid;rolling;circle;</source>
        <comment>package.keywords</comment>
        <extracomment>Words a menu search finds the program by, each ended by &apos;;&apos; (no spaces around it). Keep the English words and add your language&apos;s after them, e.g. &quot;geometry;hypocycloid;...;Geometrie;Hypozykloide;&quot;.</extracomment>
        <translation>geometry;hypocycloid;epicycloid;rolling;circle;هندسة;دويري داخلي;دويري خارجي;تدحرج;دائرة;</translation>
    </message>
    <message>
        <source>Show a wheel rolling inside or outside a fixed circle</source>
        <comment>package.summary</comment>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>يعرض عجلة تتدحرج داخل دائرة ثابتة أو خارجها</translation>
    </message>
    <message>
        <source>Rollwheel shows a rolling motion of plane geometry for students and teachers: a wheel, drawn as a circle with two perpendicular diameters, rolls without slipping along a fixed circle, inside it or outside it. The turning diameters show how far the wheel has turned while its centre went round.</source>
        <comment>package.description.motion</comment>
        <extracomment>The software centre&apos;s description, first paragraph.</extracomment>
        <translation>يعرض Rollwheel حركة تدحرج من الهندسة المستوية للطلاب والمعلمين: عجلة مرسومة على شكل دائرة بقطرين متعامدين تتدحرج دون انزلاق على دائرة ثابتة، داخلها أو خارجها. ويُظهر القطران الدوّاران مقدار ما دارت العجلة بينما كان مركزها يدور حول الدائرة.</translation>
    </message>
    <message>
        <source>In a small control panel one sets the part of the plane that the picture shows, the radii of the fixed circle and of the wheel, the side on which the wheel rolls, and the speed. Setting draws the fixed circle and the wheel at its start; Start rolls the wheel 100 R / r steps, frame by frame, and leaves the picture as it was: its centre goes once round the fixed circle when the wheel&apos;s radius is 1, half round when it is 2. A teacher can change the values and replay the motion as often as the class needs.</source>
        <comment>package.description.panel</comment>
        <extracomment>The description&apos;s second paragraph; Setting and Start are the control panel&apos;s buttons (panel.setting, panel.start).</extracomment>
        <translation>في لوحة تحكم صغيرة يُضبط جزء المستوى الذي تعرضه الصورة، ونصفا قطر الدائرة الثابتة والعجلة، والجهة التي تتدحرج عليها العجلة، والسرعة. يرسم «تهيئة» الدائرة الثابتة والعجلة في موضع البداية؛ ويدحرج «ابدأ» العجلة 100 R / r خطوة، إطارًا بعد إطار، ثم يترك الصورة كما كانت: يدور مركزها حول الدائرة الثابتة دورة كاملة عندما يكون نصف قطر العجلة 1، ونصف دورة عندما يكون 2. ويستطيع المعلم تغيير القيم وإعادة الحركة كلما احتاج الصف.</translation>
    </message>
    <message>
        <source>For teaching, the drawing window can also trace the path of the rim point (the hypocycloid or epicycloid), save the picture as a PNG image or as an SVG drawing for worksheets, copy it, record a roll as an animated GIF, and show the picture up to four times larger or full screen for a projector. It can roll until the curve closes (in 100 lcm(R, r) steps, the least common multiple of the two radii, so that R = 5, r = 2 draws the whole five-pointed star), trace a point inside or outside the wheel for the curves of a spirograph, and run Setting and Start by their keys, so that a lesson can be given from the full screen. All of it works by keyboard and is off until asked for.</source>
        <comment>package.description.teaching</comment>
        <extracomment>The description&apos;s third paragraph; lcm is the least common multiple.</extracomment>
        <translation>وللتدريس تستطيع نافذة الرسم أيضًا أن تتتبع مسار نقطة الحافة (الدويري الداخلي أو الدويري الخارجي)، وأن تحفظ الصورة صورةَ PNG أو رسمًا بصيغة SVG لأوراق العمل، وأن تنسخها، وأن تسجل تدحرجًا صورةَ GIF متحركة، وأن تعرض الصورة أكبر بما يصل إلى أربع مرات أو بملء الشاشة لجهاز العرض. ويمكنها التدحرج حتى ينغلق المنحنى (في 100 م.م.أ(R, r) خطوة، وهو المضاعف المشترك الأصغر لنصفي القطرين، فيرسم R = 5، r = 2 النجمة الخماسية كاملة)، وتتبّع نقطة داخل العجلة أو خارجها لمنحنيات السبيروغراف، وتشغيل «تهيئة» و«ابدأ» بمفاتيحهما، فيمكن إعطاء درس كامل من ملء الشاشة. ويعمل كل ذلك بلوحة المفاتيح ويبقى معطّلًا حتى يُطلب.</translation>
    </message>
    <message>
        <source>Packages are made for PCs and laptops (amd64) and for Raspberry Pi computers and ARM Chromebooks (arm64 and armhf), on Debian 12 and the systems built on it: Raspberry Pi OS and the Linux of a Chromebook.</source>
        <comment>package.description.systems</comment>
        <extracomment>The description&apos;s last paragraph.</extracomment>
        <translation>تُعدّ الحزم لأجهزة الحاسوب المكتبية والمحمولة (amd64) ولحواسيب Raspberry Pi وأجهزة Chromebook بمعالجات ARM (arm64 وarmhf)، على Debian 12 والأنظمة المبنية عليه: Raspberry Pi OS ونظام Linux في Chromebook.</translation>
    </message>
</context>
<context>
    <name>Rollwheel</name>
    <message>
        <source>en</source>
        <comment>language</comment>
        <extracomment>The language of this table, as a BCP 47 tag: the page&apos;s lang attribute.</extracomment>
        <translation>ar</translation>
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
        <translation>العربية</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>menu.language</comment>
        <extracomment>The menu that lists the languages, each by its own name.</extracomment>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Shows every text of both windows in another language, for this run</source>
        <comment>menu.language.tip</comment>
        <translation>يعرض كل نصوص النافذتين بلغة أخرى، طوال هذا التشغيل</translation>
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
        <translation>اكتب الفاصلة العشرية &apos;.&apos;، كما في 2.5</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value: write the decimal point as &apos;.&apos;, as in %2</source>
        <comment>fault.decimal_comma</comment>
        <extracomment>The error box&apos;s text for a field&apos;s text with a comma where the point goes, as fault.not_a_number words it: %1 the text as typed, %2 the same with &apos;.&apos; for the comma (e.g. &apos;2,5&apos; and 2.5).</extracomment>
        <translation>&apos;%1&apos; ليست قيمة فاصلة عائمة صالحة: اكتب الفاصلة العشرية &apos;.&apos;، كما في %2</translation>
    </message>
    <message>
        <source>no</source>
        <comment>language.decimal_comma</comment>
        <extracomment>A flag, not shown: &quot;yes&quot; if your language writes 2,5 for two and a half, else &quot;no&quot;; the program then adds field.decimal_point.tip to the fields&apos; tooltips. Translate it as the English word &quot;yes&quot; or &quot;no&quot; only.</extracomment>
        <translation>yes</translation>
    </message>
    <message>
        <source>one</source>
        <comment>number.1</comment>
        <translation>واحدة</translation>
    </message>
    <message>
        <source>two</source>
        <comment>number.2</comment>
        <translation>اثنتين</translation>
    </message>
    <message>
        <source>three</source>
        <comment>number.3</comment>
        <translation>ثلاث</translation>
    </message>
    <message>
        <source>four</source>
        <comment>number.4</comment>
        <translation>أربع</translation>
    </message>
    <message>
        <source>five</source>
        <comment>number.5</comment>
        <translation>خمس</translation>
    </message>
    <message>
        <source>six</source>
        <comment>number.6</comment>
        <translation>ست</translation>
    </message>
    <message>
        <source>seven</source>
        <comment>number.7</comment>
        <translation>سبع</translation>
    </message>
    <message>
        <source>eight</source>
        <comment>number.8</comment>
        <translation>ثماني</translation>
    </message>
    <message>
        <source>nine</source>
        <comment>number.9</comment>
        <translation>تسع</translation>
    </message>
    <message>
        <source>ten</source>
        <comment>number.10</comment>
        <translation>عشر</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>sentences</comment>
        <extracomment>Joins two sentences of a description; a language written without spaces between sentences leaves the space out.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Control panel</source>
        <comment>window.panel.caption</comment>
        <extracomment>The control panel&apos;s window caption.</extracomment>
        <translation>لوحة التحكم</translation>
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
        <translation>2D - منحنيات</translation>
    </message>
    <message>
        <source>Picture of the rolling wheel</source>
        <comment>picture.name</comment>
        <extracomment>The picture&apos;s name for screen readers.</extracomment>
        <translation>صورة العجلة المتدحرجة</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>panel.setting</comment>
        <extracomment>Button: clears the picture and draws the fixed circle and the wheel.</extracomment>
        <translation>تهيئة</translation>
    </message>
    <message>
        <source>Clear the picture; draw the fixed circle (red) and the wheel at its start (green).</source>
        <comment>panel.setting.tip</comment>
        <translation>امسح الصورة؛ ارسم الدائرة الثابتة (بالأحمر) والعجلة في موضع البداية (بالأخضر).</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>panel.start</comment>
        <extracomment>Button: rolls the wheel.</extracomment>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Roll the wheel along the fixed circle: %1 R / r frames, one per speed step.</source>
        <comment>panel.start.tip</comment>
        <extracomment>%1: frames per unit of R / r.</extracomment>
        <translation>دحرج العجلة على الدائرة الثابتة: %1 R / r إطار، إطار لكل خطوة سرعة.</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>panel.exit</comment>
        <extracomment>Button: ends the program.</extracomment>
        <translation>خروج</translation>
    </message>
    <message>
        <source>End the program.</source>
        <comment>panel.exit.tip</comment>
        <translation>أنهِ البرنامج.</translation>
    </message>
    <message>
        <source>Scale</source>
        <comment>panel.scale</comment>
        <extracomment>Label above the fields of the world window&apos;s edges.</extracomment>
        <translation>المقياس</translation>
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
        <translation>المسار</translation>
    </message>
    <message>
        <source>Circle in</source>
        <comment>panel.side.inside</comment>
        <extracomment>The wheel rolls inside the fixed circle; clicking switches it.</extracomment>
        <translation>داخل الدائرة</translation>
    </message>
    <message>
        <source>Circle out</source>
        <comment>panel.side.outside</comment>
        <extracomment>The wheel rolls outside the fixed circle; clicking switches it.</extracomment>
        <translation>خارج الدائرة</translation>
    </message>
    <message>
        <source>Click to switch the wheel between rolling inside and outside the fixed circle (%1).</source>
        <comment>panel.side.tip</comment>
        <extracomment>%1: the key that switches the side.</extracomment>
        <translation>انقر لتبديل تدحرج العجلة بين داخل الدائرة الثابتة وخارجها (%1).</translation>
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
        <translation>R، نصف قطر الدائرة الثابتة</translation>
    </message>
    <message>
        <source>R: radius of the fixed circle, read by Setting. %1</source>
        <comment>panel.fixed_radius.tip</comment>
        <extracomment>%1: panel.world_units.</extracomment>
        <translation>R: نصف قطر الدائرة الثابتة، يقرؤه «تهيئة». %1</translation>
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
        <translation>r، نصف قطر العجلة</translation>
    </message>
    <message>
        <source>r: radius of the wheel. %1</source>
        <comment>panel.wheel_radius.tip</comment>
        <extracomment>%1: panel.world_units.</extracomment>
        <translation>r: نصف قطر العجلة. %1</translation>
    </message>
    <message>
        <source>In world units, &apos;.&apos; as the decimal point.</source>
        <comment>panel.world_units</comment>
        <extracomment>Said of the number fields: the decimal point stays &apos;.&apos; in every language.</extracomment>
        <translation>بوحدات العالم، و&apos;.&apos; فاصلةً عشرية.</translation>
    </message>
    <message>
        <source>x1, left edge</source>
        <comment>panel.x1.name</comment>
        <translation>x1، الحافة اليسرى</translation>
    </message>
    <message>
        <source>x1: left edge of the picture. %1</source>
        <comment>panel.x1.tip</comment>
        <extracomment>%1: panel.world_units.</extracomment>
        <translation>x1: الحافة اليسرى للصورة. %1</translation>
    </message>
    <message>
        <source>x2, right edge</source>
        <comment>panel.x2.name</comment>
        <translation>x2، الحافة اليمنى</translation>
    </message>
    <message>
        <source>x2: right edge of the picture. %1</source>
        <comment>panel.x2.tip</comment>
        <extracomment>%1: panel.world_units.</extracomment>
        <translation>x2: الحافة اليمنى للصورة. %1</translation>
    </message>
    <message>
        <source>y1, bottom edge</source>
        <comment>panel.y1.name</comment>
        <translation>y1، الحافة السفلى</translation>
    </message>
    <message>
        <source>y1: bottom edge of the picture. %1</source>
        <comment>panel.y1.tip</comment>
        <extracomment>%1: panel.world_units.</extracomment>
        <translation>y1: الحافة السفلى للصورة. %1</translation>
    </message>
    <message>
        <source>y2, top edge, derived for square pixels</source>
        <comment>panel.y2.name</comment>
        <translation>y2، الحافة العليا، محسوبة لبكسلات مربعة</translation>
    </message>
    <message>
        <source>y2: top edge of the picture, worked out from x1, x2 and y1 for square pixels; not editable. In world units.</source>
        <comment>panel.y2.tip</comment>
        <translation>y2: الحافة العليا للصورة، محسوبة من x1 وx2 وy1 لبكسلات مربعة؛ غير قابلة للتعديل. بوحدات العالم.</translation>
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
        <translation>السرعة</translation>
    </message>
    <message>
        <source>max</source>
        <comment>panel.speed.max</comment>
        <extracomment>At the trackbar&apos;s top: the fastest frames.</extracomment>
        <translation>أقصى</translation>
    </message>
    <message>
        <source>min</source>
        <comment>panel.speed.min</comment>
        <extracomment>At the trackbar&apos;s bottom: the slowest frames.</extracomment>
        <translation>أدنى</translation>
    </message>
    <message>
        <source>Speed, from max at the top to min at the bottom</source>
        <comment>panel.speed.name</comment>
        <extracomment>&quot;max&quot; and &quot;min&quot; are the labels panel.speed.max and panel.speed.min.</extracomment>
        <translation>السرعة، من أقصى في الأعلى إلى أدنى في الأسفل</translation>
    </message>
    <message>
        <source>Speed: %1 ms a frame at the top (max) to %2 ms at the bottom (min), in %3 steps.</source>
        <comment>panel.speed.tip</comment>
        <extracomment>%1 and %2: milliseconds a frame at the top and at the bottom; %3: the trackbar&apos;s number of positions.</extracomment>
        <translation>السرعة: %1 ms للإطار في الأعلى (أقصى) إلى %2 ms في الأسفل (أدنى)، في %3 خطوات.</translation>
    </message>
    <message>
        <source>Picture functions</source>
        <comment>menu.name</comment>
        <extracomment>The picture&apos;s menu, for screen readers and the page&apos;s menu button.</extracomment>
        <translation>وظائف الصورة</translation>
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
        <translation>تتبّع نقطة الحافة</translation>
    </message>
    <message>
        <source>Each roll leaves the path of the rim point in black over the picture, until the next Setting</source>
        <comment>menu.trace.tip</comment>
        <translation>كل تدحرج يترك مسار نقطة الحافة بالأسود على الصورة، حتى «تهيئة» التالية</translation>
    </message>
    <message>
        <source>T</source>
        <comment>menu.trace.key</comment>
        <translation>T</translation>
    </message>
    <message>
        <source>Save the picture...</source>
        <comment>menu.save</comment>
        <translation>احفظ الصورة...</translation>
    </message>
    <message>
        <source>Writes the picture as shown to %1</source>
        <comment>menu.save.tip</comment>
        <extracomment>%1: the formats, e.g. &quot;a PNG image or a scalable SVG drawing&quot;.</extracomment>
        <translation>يكتب الصورة كما تُعرض بصيغة %1</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <comment>menu.save.key</comment>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Copy the picture</source>
        <comment>menu.copy</comment>
        <translation>انسخ الصورة</translation>
    </message>
    <message>
        <source>Puts the picture as shown on the clipboard</source>
        <comment>menu.copy.tip</comment>
        <translation>يضع الصورة كما تُعرض في الحافظة</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <comment>menu.copy.key</comment>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Record the next roll...</source>
        <comment>menu.record</comment>
        <translation>سجّل التدحرج التالي...</translation>
    </message>
    <message>
        <source>Writes every frame of the next Start, as shown, to an animated GIF</source>
        <comment>menu.record.tip</comment>
        <translation>يكتب كل إطار من «ابدأ» التالي، كما يُعرض، في صورة GIF متحركة</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <comment>menu.record.key</comment>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Larger view</source>
        <comment>menu.larger</comment>
        <translation>عرض أكبر</translation>
    </message>
    <message>
        <source>Shows each picture pixel as a larger block, up to %1 times</source>
        <comment>menu.larger.tip</comment>
        <extracomment>%1: the largest view scale, as a word.</extracomment>
        <translation>يعرض كل بكسل من الصورة كتلةً أكبر، حتى %1 مرات</translation>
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
        <translation>عرض أصغر</translation>
    </message>
    <message>
        <source>Shows each picture pixel as a smaller block</source>
        <comment>menu.smaller.tip</comment>
        <translation>يعرض كل بكسل من الصورة كتلةً أصغر</translation>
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
        <translation>الحجم الأصلي</translation>
    </message>
    <message>
        <source>Shows the picture at its own %1 x %2 pixels</source>
        <comment>menu.designed_size.tip</comment>
        <extracomment>%1 x %2: the picture&apos;s width and height.</extracomment>
        <translation>يعرض الصورة بحجمها الأصلي %1 x %2 بكسل</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <comment>menu.designed_size.key</comment>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Full screen</source>
        <comment>menu.full_screen</comment>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Fills the screen with the picture as large as it fits; %1 leaves</source>
        <comment>menu.full_screen.tip</comment>
        <extracomment>%1: the key that leaves the full screen.</extracomment>
        <translation>يملأ الشاشة بالصورة بأكبر حجم يتسع لها؛ يخرج منه %1</translation>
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
        <translation>عرض جهاز العرض</translation>
    </message>
    <message>
        <source>Draws the picture smooth from its figures with wide lines, one step larger than the whole blocks and filling the full screen&apos;s height</source>
        <comment>menu.projector.tip</comment>
        <translation>يرسم الصورة ناعمة من أشكالها بخطوط عريضة، أكبر بدرجة من الكتل الكاملة وبارتفاع ملء الشاشة</translation>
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
        <translation>تهيئة</translation>
    </message>
    <message>
        <source>Clears the picture and draws the fixed circle and the wheel at its start, as the panel&apos;s Setting</source>
        <comment>menu.setting.tip</comment>
        <translation>يمسح الصورة ويرسم الدائرة الثابتة والعجلة في موضع البداية، مثل «تهيئة» في اللوحة</translation>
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
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Rolls the wheel %1 R / r steps, as the panel&apos;s Start</source>
        <comment>menu.start.tip</comment>
        <extracomment>%1: steps per unit of R / r.</extracomment>
        <translation>يدحرج العجلة %1 R / r خطوة، مثل «ابدأ» في اللوحة</translation>
    </message>
    <message>
        <source>Space</source>
        <comment>menu.start.key</comment>
        <translation>Space</translation>
    </message>
    <message>
        <source>Roll until the curve closes</source>
        <comment>menu.closing_roll</comment>
        <translation>دحرج حتى ينغلق المنحنى</translation>
    </message>
    <message>
        <source>Rolls the wheel until the traced point is back where it started: %1 lcm(R, r) steps</source>
        <comment>menu.closing_roll.tip</comment>
        <extracomment>%1: steps per unit of R and r; lcm is the least common multiple.</extracomment>
        <translation>يدحرج العجلة حتى تعود النقطة المتتبَّعة إلى حيث بدأت: %1 م.م.أ(R, r) خطوة</translation>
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
        <translation>النقطة المتتبَّعة...</translation>
    </message>
    <message>
        <source>Sets how far from the wheel&apos;s centre the traced point is, from %1 to %2 radii</source>
        <comment>menu.traced_point.tip</comment>
        <extracomment>%1 to %2: the range of the distance, in radii of the wheel.</extracomment>
        <translation>يحدد بُعد النقطة المتتبَّعة عن مركز العجلة، من %1 إلى %2 نصف قطر</translation>
    </message>
    <message>
        <source>%1, on</source>
        <comment>menu.switch.on</comment>
        <extracomment>%1: a function&apos;s name; said by a screen reader of a function that is switched on.</extracomment>
        <translation>%1، مفعّل</translation>
    </message>
    <message>
        <source>%1, off</source>
        <comment>menu.switch.off</comment>
        <extracomment>As menu.switch.on, of a function switched off.</extracomment>
        <translation>%1، معطّل</translation>
    </message>
    <message>
        <source>%1. Now on.</source>
        <comment>menu.switch.now_on</comment>
        <extracomment>%1: a function&apos;s tip; said by a screen reader of a function that is switched on.</extracomment>
        <translation>%1. مفعّل الآن.</translation>
    </message>
    <message>
        <source>%1. Now off.</source>
        <comment>menu.switch.now_off</comment>
        <extracomment>As menu.switch.now_on, of a function switched off.</extracomment>
        <translation>%1. معطّل الآن.</translation>
    </message>
    <message>
        <source>Save the picture</source>
        <comment>dialog.save.title</comment>
        <translation>احفظ الصورة</translation>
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
        <translation>سجّل التدحرج التالي</translation>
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
        <translation>حجم الصورة المرسومة</translation>
    </message>
    <message>
        <source>Width and height in pixels:</source>
        <comment>dialog.drawn_size.label</comment>
        <translation>العرض والارتفاع بالبكسل:</translation>
    </message>
    <message>
        <source>Traced point</source>
        <comment>dialog.traced_point.title</comment>
        <translation>النقطة المتتبَّعة</translation>
    </message>
    <message>
        <source>Distance from the wheel&apos;s centre, in wheel radii
(%1: the rim point; below %1 inside the wheel, above %1 outside it):</source>
        <comment>dialog.traced_point.label</comment>
        <extracomment>%1: the rim point&apos;s distance; the line break stays.</extracomment>
        <translation>البُعد عن مركز العجلة، بأنصاف أقطار العجلة
(%1: نقطة الحافة؛ أقل من %1 داخل العجلة، أكثر من %1 خارجها):</translation>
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
        <translation>%1، %2 x %3، كل بكسل %4 x %4 (*.%5)</translation>
    </message>
    <message>
        <source>%1 drawn smooth at a size you choose (*.%2)</source>
        <comment>file_type.drawn</comment>
        <extracomment>A file type: %1 its kind, %2 the ending.</extracomment>
        <translation>%1 مرسومة ناعمة بحجم تختاره (*.%2)</translation>
    </message>
    <message>
        <source>PNG image</source>
        <comment>file_type.png</comment>
        <translation>صورة PNG</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <comment>file_type.svg</comment>
        <translation>رسم SVG</translation>
    </message>
    <message>
        <source>GIF animation</source>
        <comment>file_type.gif</comment>
        <translation>رسوم GIF متحركة</translation>
    </message>
    <message>
        <source>a PNG image</source>
        <comment>file_type.png.words</comment>
        <extracomment>In menu.save.tip.</extracomment>
        <translation>صورة PNG</translation>
    </message>
    <message>
        <source>a scalable SVG drawing</source>
        <comment>file_type.svg.words</comment>
        <extracomment>In menu.save.tip.</extracomment>
        <translation>رسم SVG قابل للتحجيم</translation>
    </message>
    <message>
        <source>a %1 image</source>
        <comment>file_type.image.words</comment>
        <extracomment>%1: an image format&apos;s name, e.g. BMP.</extracomment>
        <translation>صورة %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>choices</comment>
        <extracomment>Joins two choices, e.g. two formats in menu.save.tip.</extracomment>
        <translation>%1 أو %2</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <comment>fault.invalid_operation</comment>
        <translation>عملية فاصلة عائمة غير صالحة</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <comment>fault.division_by_zero</comment>
        <translation>قسمة فاصلة عائمة على صفر</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <comment>fault.overflow</comment>
        <translation>فيض في الفاصلة العائمة</translation>
    </message>
    <message>
        <source>Floating point error</source>
        <comment>fault.floating_point</comment>
        <translation>خطأ في الفاصلة العائمة</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <comment>fault.not_a_number</comment>
        <extracomment>%1: the field&apos;s text as typed.</extracomment>
        <translation>&apos;%1&apos; ليست قيمة فاصلة عائمة صالحة</translation>
    </message>
    <message>
        <source>Not enough timers available</source>
        <comment>fault.no_timer</comment>
        <extracomment>The pacing timer could not be started.</extracomment>
        <translation>لا تتوفر مؤقتات كافية</translation>
    </message>
    <message>
        <source>Too many animations running inside each other: this Start is not run</source>
        <comment>fault.too_deep</comment>
        <extracomment>A Start clicked during a roll runs inside it; too many such are refused.</extracomment>
        <translation>رسوم متحركة كثيرة جدًا تعمل بعضها داخل بعض: لن يُنفَّذ «ابدأ» هذا</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <comment>fault.unknown</comment>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <comment>fault.write</comment>
        <extracomment>%1: the file&apos;s path; %2: why, e.g. fault.write.no_format.</extracomment>
        <translation>تتعذر كتابة %1: %2</translation>
    </message>
    <message>
        <source>its ending names no format this program writes; it writes %1</source>
        <comment>fault.write.no_format</comment>
        <extracomment>%1: the endings, e.g. &quot;.png, .svg, .bmp&quot;.</extracomment>
        <translation>امتداده لا يسمّي صيغة يكتبها هذا البرنامج؛ فهو يكتب %1</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <comment>fault.write.failed</comment>
        <translation>تعذرت كتابة الملف</translation>
    </message>
    <message>
        <source>GIF %1: %2</source>
        <comment>fault.gif</comment>
        <extracomment>%1: the part of the GIF being written (fault.gif.*); %2: why.</extracomment>
        <translation>GIF %1: %2</translation>
    </message>
    <message>
        <source>header</source>
        <comment>fault.gif.header</comment>
        <translation>الترويسة</translation>
    </message>
    <message>
        <source>loop</source>
        <comment>fault.gif.loop</comment>
        <translation>التكرار</translation>
    </message>
    <message>
        <source>frame</source>
        <comment>fault.gif.frame</comment>
        <translation>الإطار</translation>
    </message>
    <message>
        <source>end</source>
        <comment>fault.gif.end</comment>
        <translation>النهاية</translation>
    </message>
    <message>
        <source>The picture&apos;s colours do not fit a GIF palette</source>
        <comment>fault.gif.palette</comment>
        <translation>ألوان الصورة لا تتسع لها لوحة ألوان GIF</translation>
    </message>
    <message>
        <source>A frame has more colours than a GIF palette holds</source>
        <comment>fault.gif.frame_colours</comment>
        <translation>في أحد الإطارات ألوان أكثر مما تتسع له لوحة ألوان GIF</translation>
    </message>
    <message>
        <source>Empty white picture. Setting draws the fixed circle and the wheel.</source>
        <comment>describe.blank</comment>
        <translation>صورة بيضاء فارغة. يرسم «تهيئة» الدائرة الثابتة والعجلة.</translation>
    </message>
    <message>
        <source>Fixed circle of radius %1 in red, centred at 0, 0; wheel of radius %2 in green, inside it, at its start. Shown: x from %3 to %4, y from %5 to %6.</source>
        <comment>describe.setting.inside</comment>
        <extracomment>%1, %2: the radii; %3 to %6: the edges of the world window shown.</extracomment>
        <translation>دائرة ثابتة نصف قطرها %1 بالأحمر، مركزها 0، 0؛ عجلة نصف قطرها %2 بالأخضر، داخلها، في موضع البداية. المعروض: x من %3 إلى %4، y من %5 إلى %6.</translation>
    </message>
    <message>
        <source>Fixed circle of radius %1 in red, centred at 0, 0; wheel of radius %2 in green, outside it, at its start. Shown: x from %3 to %4, y from %5 to %6.</source>
        <comment>describe.setting.outside</comment>
        <extracomment>%1, %2: the radii; %3 to %6: the edges of the world window shown.</extracomment>
        <translation>دائرة ثابتة نصف قطرها %1 بالأحمر، مركزها 0، 0؛ عجلة نصف قطرها %2 بالأخضر، خارجها، في موضع البداية. المعروض: x من %3 إلى %4، y من %5 إلى %6.</translation>
    </message>
    <message>
        <source>Wheel rolling inside the fixed circle: frame %1 of %2.</source>
        <comment>describe.rolling.inside</comment>
        <extracomment>%1: the frame shown; %2: the roll&apos;s frames.</extracomment>
        <translation>العجلة تتدحرج داخل الدائرة الثابتة: الإطار %1 من %2.</translation>
    </message>
    <message>
        <source>Wheel rolling outside the fixed circle: frame %1 of %2.</source>
        <comment>describe.rolling.outside</comment>
        <extracomment>%1: the frame shown; %2: the roll&apos;s frames.</extracomment>
        <translation>العجلة تتدحرج خارج الدائرة الثابتة: الإطار %1 من %2.</translation>
    </message>
    <message numerus="yes">
        <source>Rolled %n frames and back where it was.</source>
        <comment>describe.rolled</comment>
        <extracomment>%n: the frames rolled.</extracomment>
        <translation>
            <numerusform>تدحرجت العجلة %n إطار وعادت إلى حيث كانت.</numerusform>
            <numerusform>تدحرجت العجلة %n إطارًا واحدًا وعادت إلى حيث كانت.</numerusform>
            <numerusform>تدحرجت العجلة %n إطارين وعادت إلى حيث كانت.</numerusform>
            <numerusform>تدحرجت العجلة %n إطارات وعادت إلى حيث كانت.</numerusform>
            <numerusform>تدحرجت العجلة %n إطارًا وعادت إلى حيث كانت.</numerusform>
            <numerusform>تدحرجت العجلة %n إطار وعادت إلى حيث كانت.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The curve closes only after more than %n frames: the roll stopped there.</source>
        <comment>describe.not_closed</comment>
        <extracomment>%n: the most frames a roll until the curve closes shows.</extracomment>
        <translation>
            <numerusform>لا ينغلق المنحنى إلا بعد أكثر من %n إطار: توقف التدحرج هناك.</numerusform>
            <numerusform>لا ينغلق المنحنى إلا بعد أكثر من %n إطار واحد: توقف التدحرج هناك.</numerusform>
            <numerusform>لا ينغلق المنحنى إلا بعد أكثر من %n إطارين: توقف التدحرج هناك.</numerusform>
            <numerusform>لا ينغلق المنحنى إلا بعد أكثر من %n إطارات: توقف التدحرج هناك.</numerusform>
            <numerusform>لا ينغلق المنحنى إلا بعد أكثر من %n إطارًا: توقف التدحرج هناك.</numerusform>
            <numerusform>لا ينغلق المنحنى إلا بعد أكثر من %n إطار: توقف التدحرج هناك.</numerusform>
        </translation>
    </message>
    <message>
        <source>The path of the rim point is traced in black.</source>
        <comment>describe.trace.rim</comment>
        <translation>مسار نقطة الحافة مرسوم بالأسود.</translation>
    </message>
    <message>
        <source>The path of the point %1 wheel radii from the wheel&apos;s centre is traced in black, with a dot on it.</source>
        <comment>describe.trace.point</comment>
        <extracomment>%1: the distance in wheel radii, a decimal other than 1.</extracomment>
        <translation>مسار النقطة التي تبعد %1 نصف قطر للعجلة عن مركز العجلة مرسوم بالأسود، وعليه نقطة.</translation>
    </message>
    <message>
        <source>This roll is being recorded.</source>
        <comment>describe.recording</comment>
        <translation>يجري تسجيل هذا التدحرج.</translation>
    </message>
    <message>
        <source>The next roll will be recorded.</source>
        <comment>describe.record_next</comment>
        <translation>سيُسجَّل التدحرج التالي.</translation>
    </message>
    <message>
        <source>Projector view: the picture is drawn smooth from its figures, not pixel for pixel.</source>
        <comment>describe.projector</comment>
        <translation>عرض جهاز العرض: الصورة مرسومة ناعمة من أشكالها، لا بكسلًا ببكسل.</translation>
    </message>
    <message>
        <source>Rolling wheel</source>
        <comment>svg.title</comment>
        <translation>عجلة متدحرجة</translation>
    </message>
    <message>
        <source>World window: x from %1 (left edge) to %2 (right edge), y from %3 (bottom edge) to %4 (top edge)</source>
        <comment>svg.description</comment>
        <extracomment>%1 to %4: the world window&apos;s edges.</extracomment>
        <translation>نافذة العالم: x من %1 (الحافة اليسرى) إلى %2 (الحافة اليمنى)، y من %3 (الحافة السفلى) إلى %4 (الحافة العليا)</translation>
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
        <translation>عجلة تتدحرج على دائرة ثابتة، داخلها أو خارجها.</translation>
    </message>
    <message>
        <source>%1 needs JavaScript switched on.</source>
        <comment>page.needs_javascript</comment>
        <extracomment>%1: the program&apos;s name.</extracomment>
        <translation>يحتاج %1 إلى تفعيل JavaScript.</translation>
    </message>
    <message>
        <source>%1 has ended</source>
        <comment>page.ended.title</comment>
        <extracomment>%1: the program&apos;s name.</extracomment>
        <translation>انتهى %1</translation>
    </message>
    <message>
        <source>Exit ended the program. To start it again, reload this page (F5, or Ctrl+R; on an iPad, pull the page down or tap the reload button).</source>
        <comment>page.ended.text</comment>
        <extracomment>The browser&apos;s own keys to reload a page.</extracomment>
        <translation>أنهى «خروج» البرنامج. لتشغيله من جديد، أعد تحميل هذه الصفحة (F5 أو Ctrl+R؛ على iPad اسحب الصفحة إلى الأسفل أو المس زر إعادة التحميل).</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>page.ok</comment>
        <extracomment>The error box&apos;s one button.</extracomment>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>page.cancel</comment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>%1 (the %2 key or %3 on the picture)</source>
        <comment>page.menu.button.tip</comment>
        <extracomment>%1: menu.name; %2, %3: the keys that open the menu.</extracomment>
        <translation>%1 (المفتاح %2 أو %3 على الصورة)</translation>
    </message>
    <message>
        <source>Save the picture as PNG</source>
        <comment>page.menu.save_png</comment>
        <translation>احفظ الصورة بصيغة PNG</translation>
    </message>
    <message>
        <source>Downloads the picture as shown, pixel for pixel, as PNG</source>
        <comment>page.menu.save_png.tip</comment>
        <translation>ينزّل الصورة كما تُعرض، بكسلًا ببكسل، بصيغة PNG</translation>
    </message>
    <message>
        <source>Save the picture as SVG</source>
        <comment>page.menu.save_svg</comment>
        <translation>احفظ الصورة بصيغة SVG</translation>
    </message>
    <message>
        <source>Downloads the picture as shown as an SVG drawing, for printing at any size</source>
        <comment>page.menu.save_svg.tip</comment>
        <translation>ينزّل الصورة كما تُعرض رسمًا بصيغة SVG، للطباعة بأي حجم</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <comment>page.menu.save_svg.key</comment>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Record the next roll</source>
        <comment>page.menu.record</comment>
        <translation>سجّل التدحرج التالي</translation>
    </message>
    <message>
        <source>Downloads every frame of the next Start, as shown, as an animated GIF when it ends</source>
        <comment>page.menu.record.tip</comment>
        <translation>ينزّل كل إطار من «ابدأ» التالي، كما يُعرض، صورةَ GIF متحركة عند انتهائه</translation>
    </message>
    <message>
        <source>The distance is a number from %1 to %2.</source>
        <comment>page.traced_point.out_of_range</comment>
        <extracomment>%1 to %2: the range of the traced point&apos;s distance.</extracomment>
        <translation>البُعد عدد من %1 إلى %2.</translation>
    </message>
    <message>
        <source>Stop the roll</source>
        <comment>menu.stop</comment>
        <translation>أوقف التدحرج</translation>
    </message>
    <message>
        <source>Ends every running roll at once, the picture as the roll&apos;s end leaves it</source>
        <comment>menu.stop.tip</comment>
        <translation>يُنهي فورًا كل تدحرج جارٍ، وتبقى الصورة كما تتركها نهاية التدحرج</translation>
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
        <translation>أوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>menu.resume</comment>
        <extracomment>The item menu.pause while the roll is paused.</extracomment>
        <translation>استأنف</translation>
    </message>
    <message>
        <source>Holds the roll at the frame it shows, or rolls on from there (Space too while rolling)</source>
        <comment>menu.pause.tip</comment>
        <extracomment>Space does it too while a roll runs.</extracomment>
        <translation>يثبّت التدحرج عند الإطار الذي يعرضه، أو يواصل التدحرج من هناك (وكذلك Space أثناء التدحرج)</translation>
    </message>
    <message>
        <source>K; Pause</source>
        <comment>menu.pause.key</comment>
        <translation>K; Pause</translation>
    </message>
    <message>
        <source>Step forward</source>
        <comment>menu.step_forward</comment>
        <translation>خطوة إلى الأمام</translation>
    </message>
    <message>
        <source>Shows the roll&apos;s next frame and holds it, pausing the roll first</source>
        <comment>menu.step_forward.tip</comment>
        <translation>يوقف التدحرج مؤقتًا أولًا، ثم يعرض إطاره التالي ويثبّته</translation>
    </message>
    <message>
        <source>Right; .</source>
        <comment>menu.step_forward.key</comment>
        <translation>Right; .</translation>
    </message>
    <message>
        <source>Step back</source>
        <comment>menu.step_back</comment>
        <translation>خطوة إلى الخلف</translation>
    </message>
    <message>
        <source>Shows the roll&apos;s frame before, exactly as it was, and holds it, pausing the roll first</source>
        <comment>menu.step_back.tip</comment>
        <translation>يوقف التدحرج مؤقتًا أولًا، ثم يعرض إطاره السابق تمامًا كما كان ويثبّته</translation>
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
            <numerusform>التدحرج متوقف مؤقتًا عند الإطار %1 من %n إطار.</numerusform>
            <numerusform>التدحرج متوقف مؤقتًا عند الإطار %1 من %n، وهو الإطار الوحيد.</numerusform>
            <numerusform>التدحرج متوقف مؤقتًا عند الإطار %1 من %n إطارين.</numerusform>
            <numerusform>التدحرج متوقف مؤقتًا عند الإطار %1 من %n إطارات.</numerusform>
            <numerusform>التدحرج متوقف مؤقتًا عند الإطار %1 من %n إطارًا.</numerusform>
            <numerusform>التدحرج متوقف مؤقتًا عند الإطار %1 من %n إطار.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped at frame %1 of %n, the picture back as it was.</source>
        <comment>describe.stopped</comment>
        <extracomment>%1: the frame shown last; %n: the roll&apos;s frames.</extracomment>
        <translation>
            <numerusform>توقف التدحرج عند الإطار %1 من %n إطار، وعادت الصورة كما كانت.</numerusform>
            <numerusform>توقف التدحرج عند الإطار %1 من %n، وهو الإطار الوحيد، وعادت الصورة كما كانت.</numerusform>
            <numerusform>توقف التدحرج عند الإطار %1 من %n إطارين، وعادت الصورة كما كانت.</numerusform>
            <numerusform>توقف التدحرج عند الإطار %1 من %n إطارات، وعادت الصورة كما كانت.</numerusform>
            <numerusform>توقف التدحرج عند الإطار %1 من %n إطارًا، وعادت الصورة كما كانت.</numerusform>
            <numerusform>توقف التدحرج عند الإطار %1 من %n إطار، وعادت الصورة كما كانت.</numerusform>
        </translation>
    </message>
    <message>
        <source>Show angles</source>
        <comment>menu.angles</comment>
        <translation>اعرض الزوايا</translation>
    </message>
    <message>
        <source>Draws the line of centres, the contact point and the wheel&apos;s radius to the traced point over the picture, with the angles turned so far</source>
        <comment>menu.angles.tip</comment>
        <translation>يرسم فوق الصورة خط المركزين ونقطة التماس ونصف قطر العجلة إلى النقطة المتتبَّعة، مع زوايا الدوران حتى الآن</translation>
    </message>
    <message>
        <source>A</source>
        <comment>menu.angles.key</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>Curves in colours</source>
        <comment>menu.curves</comment>
        <translation>منحنيات ملوّنة</translation>
    </message>
    <message>
        <source>Traces each roll in its own colour until the next Setting, with a legend of its radii, side and point, to compare curves side by side</source>
        <comment>menu.curves.tip</comment>
        <translation>يرسم مسار كل تدحرج بلونه الخاص حتى «تهيئة» التالية، مع مفتاح يبيّن نصفي القطرين والجهة والنقطة، لمقارنة المنحنيات جنبًا إلى جنب</translation>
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
        <translation>المركز %1°، العجلة %2°: %3 (النسبة %4)</translation>
    </message>
    <message>
        <source>not yet a whole turn</source>
        <comment>angles.turned.none</comment>
        <translation>لم تكمل دورة كاملة بعد</translation>
    </message>
    <message>
        <source>it turned once</source>
        <comment>angles.turned.once</comment>
        <translation>دارت مرة واحدة</translation>
    </message>
    <message>
        <source>it turned twice</source>
        <comment>angles.turned.twice</comment>
        <translation>دارت مرتين</translation>
    </message>
    <message>
        <source>it turned %1 times</source>
        <comment>angles.turned.times</comment>
        <extracomment>%1: the wheel&apos;s whole turns, three or more, as a word or a number.</extracomment>
        <translation>دارت %1 مرات</translation>
    </message>
    <message>
        <source>R %1, r %2, %3, point %4</source>
        <comment>curves.legend</comment>
        <extracomment>A curve&apos;s line in the legend: %1 and %2 the radii, %3 the side (curves.inside or curves.outside), %4 the traced point&apos;s distance in wheel radii.</extracomment>
        <translation>R %1، r %2، %3، النقطة %4</translation>
    </message>
    <message>
        <source>inside</source>
        <comment>curves.inside</comment>
        <translation>من الداخل</translation>
    </message>
    <message>
        <source>outside</source>
        <comment>curves.outside</comment>
        <translation>من الخارج</translation>
    </message>
    <message>
        <source>Angles: %1.</source>
        <comment>describe.angles</comment>
        <extracomment>%1: the angles readout (angles.readout).</extracomment>
        <translation>الزوايا: %1.</translation>
    </message>
    <message>
        <source>Each roll&apos;s curve is in its own colour: %1.</source>
        <comment>describe.curves</comment>
        <extracomment>%1: the legend&apos;s lines (curves.legend), joined by describe.curves.join.</extracomment>
        <translation>منحنى كل تدحرج بلونه الخاص: %1.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>describe.curves.curve</comment>
        <extracomment>Joins a curve&apos;s colour and its legend line in describe.curves: %1 the colour&apos;s name, %2 the line.</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>describe.curves.join</comment>
        <extracomment>Joins the curves in describe.curves.</extracomment>
        <translation>%1؛ %2</translation>
    </message>
    <message>
        <source>black</source>
        <comment>colour.1</comment>
        <extracomment>The curves&apos; colours, in their order, for screen readers.</extracomment>
        <translation>أسود</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>colour.2</comment>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>green</source>
        <comment>colour.3</comment>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>orange</source>
        <comment>colour.4</comment>
        <translation>برتقالي</translation>
    </message>
    <message>
        <source>purple</source>
        <comment>colour.5</comment>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>brown</source>
        <comment>colour.6</comment>
        <translation>بني</translation>
    </message>
    <message>
        <source>Print...</source>
        <comment>menu.print</comment>
        <extracomment>Opens the system&apos;s print dialog.</extracomment>
        <translation>اطبع...</translation>
    </message>
    <message>
        <source>Prints the picture drawn smooth from its figures, as large as the page allows, with R, r, the side and the traced point below it</source>
        <comment>menu.print.tip</comment>
        <translation>يطبع الصورة مرسومة ناعمة من أشكالها، بأكبر حجم تسمح به الصفحة، وتحتها R وr والجهة والنقطة المتتبَّعة</translation>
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
        <translation>صورة Rollwheel</translation>
    </message>
    <message>
        <source>The picture could not be printed</source>
        <comment>print.failed</comment>
        <translation>تعذرت طباعة الصورة</translation>
    </message>
    <message>
        <source>No printer is set up on this computer, so the picture cannot be printed</source>
        <comment>print.no_printer</comment>
        <translation>لا توجد طابعة مُعدّة على هذا الحاسوب، لذا تتعذر طباعة الصورة</translation>
    </message>
    <message>
        <source>R = %1, r = %2, the wheel rolling inside the fixed circle; traced point %3 wheel radii from the wheel&apos;s centre</source>
        <comment>print.caption.inside</comment>
        <extracomment>Below the printed picture: %1 the fixed circle&apos;s radius, %2 the wheel&apos;s, %3 the traced point&apos;s distance from the wheel&apos;s centre.</extracomment>
        <translation>R = %1، r = %2، العجلة تتدحرج داخل الدائرة الثابتة؛ النقطة المتتبَّعة تبعد %3 نصف قطر للعجلة عن مركز العجلة</translation>
    </message>
    <message>
        <source>R = %1, r = %2, the wheel rolling outside the fixed circle; traced point %3 wheel radii from the wheel&apos;s centre</source>
        <comment>print.caption.outside</comment>
        <extracomment>As print.caption.inside, the wheel outside the circle.</extracomment>
        <translation>R = %1، r = %2، العجلة تتدحرج خارج الدائرة الثابتة؛ النقطة المتتبَّعة تبعد %3 نصف قطر للعجلة عن مركز العجلة</translation>
    </message>
    <message>
        <source>Nothing drawn yet: Setting draws the fixed circle and the wheel</source>
        <comment>print.caption.blank</comment>
        <extracomment>Below a picture printed before the first Setting.</extracomment>
        <translation>لم يُرسم شيء بعد: يرسم «تهيئة» الدائرة الثابتة والعجلة</translation>
    </message>
    <message>
        <source>Show the control panel</source>
        <comment>menu.show_panel</comment>
        <translation>اعرض لوحة التحكم</translation>
    </message>
    <message>
        <source>Brings back the closed control panel where it was, its fields as they were</source>
        <comment>menu.show_panel.tip</comment>
        <translation>يعيد لوحة التحكم المغلقة إلى حيث كانت، وحقولها كما كانت</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>menu.help</comment>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Says what the program shows and lists every function of this menu with its key</source>
        <comment>menu.help.tip</comment>
        <translation>يشرح ما يعرضه البرنامج ويسرد كل وظيفة في هذه القائمة مع مفتاحها</translation>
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
        <translation>مساعدة Rollwheel</translation>
    </message>
    <message>
        <source>A wheel rolls on a fixed circle, inside or outside it, and a point of the wheel draws a curve. In the control panel, R is the fixed circle&apos;s radius and r the wheel&apos;s; Setting draws the fixed circle (red) and the wheel at its start (green), Start rolls the wheel, the slider sets its speed and the side&apos;s label switches the wheel between inside and outside.</source>
        <comment>help.about</comment>
        <extracomment>The help&apos;s opening lines, before the list of the menu&apos;s functions.</extracomment>
        <translation>تتدحرج عجلة على دائرة ثابتة، داخلها أو خارجها، وترسم نقطة من العجلة منحنى. في لوحة التحكم، R نصف قطر الدائرة الثابتة وr نصف قطر العجلة؛ يرسم «تهيئة» الدائرة الثابتة (بالأحمر) والعجلة في موضع البداية (بالأخضر)، ويدحرج «ابدأ» العجلة، ويضبط المنزلق سرعتها، ويبدّل عنوان الجهة العجلةَ بين الداخل والخارج.</translation>
    </message>
    <message>
        <source>The picture&apos;s menu (a right click on the picture, %1 or %2) holds these functions:</source>
        <comment>help.functions</comment>
        <extracomment>%1, %2: the keys that open the picture&apos;s menu.</extracomment>
        <translation>تضم قائمة الصورة (تُفتح بنقرة يمنى على الصورة، أو %1 أو %2) هذه الوظائف:</translation>
    </message>
    <message>
        <source>Function</source>
        <comment>help.column.function</comment>
        <extracomment>Headings of the help&apos;s list of functions.</extracomment>
        <translation>الوظيفة</translation>
    </message>
    <message>
        <source>Key</source>
        <comment>help.column.key</comment>
        <translation>المفتاح</translation>
    </message>
    <message>
        <source>What it does</source>
        <comment>help.column.what</comment>
        <translation>ما تفعله</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>help.close</comment>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>%1 closes this window.</source>
        <comment>help.closing</comment>
        <extracomment>%1: the key that closes the help.</extracomment>
        <translation>يغلق %1 هذه النافذة.</translation>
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
        <translation>لا يُكتب التسجيل إلا صورةَ GIF متحركة؛ أعطِ اسمه الامتداد %1 أو لا تعطه امتدادًا</translation>
    </message>
    <message>
        <source>Start again</source>
        <comment>page.ended.start_again</comment>
        <translation>ابدأ من جديد</translation>
    </message>
    <message>
        <source>Starts the program again as this page first opened it</source>
        <comment>page.ended.start_again.tip</comment>
        <translation>يشغّل البرنامج من جديد كما فتحته هذه الصفحة أول مرة</translation>
    </message>
    <message>
        <source>A new version of %1 is ready.</source>
        <comment>page.update.ready</comment>
        <extracomment>%1: the program&apos;s name.</extracomment>
        <translation>إصدار جديد من %1 جاهز.</translation>
    </message>
    <message>
        <source>Reload</source>
        <comment>page.update.reload</comment>
        <translation>إعادة التحميل</translation>
    </message>
    <message>
        <source>Opens the new version; during a roll, as soon as it has ended</source>
        <comment>page.update.reload.tip</comment>
        <translation>يفتح الإصدار الجديد؛ وأثناء التدحرج، فور انتهائه</translation>
    </message>
    <message>
        <source>Copy a link to this lesson</source>
        <comment>page.menu.lesson_link</comment>
        <translation>انسخ رابطًا إلى هذا الدرس</translation>
    </message>
    <message>
        <source>Puts a link on the clipboard that opens the program set up as now: the fields, the side, the speed, the trace and the traced point</source>
        <comment>page.menu.lesson_link.tip</comment>
        <translation>يضع في الحافظة رابطًا يفتح البرنامج مهيّأً كما هو الآن: الحقول والجهة والسرعة والتتبّع والنقطة المتتبَّعة</translation>
    </message>
    <message>
        <source>The link is on the clipboard.</source>
        <comment>page.lesson_link.copied</comment>
        <translation>الرابط في الحافظة.</translation>
    </message>
    <message>
        <source>Link to this lesson</source>
        <comment>page.lesson_link.title</comment>
        <extracomment>The box shown where the browser refuses the page the clipboard.</extracomment>
        <translation>رابط إلى هذا الدرس</translation>
    </message>
    <message>
        <source>The browser does not let the page copy. Copy the link from here:</source>
        <comment>page.lesson_link.label</comment>
        <translation>لا يسمح المتصفح للصفحة بالنسخ. انسخ الرابط من هنا:</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>page.lesson_link.close</comment>
        <translation>إغلاق</translation>
    </message>
</context>
</TS>
