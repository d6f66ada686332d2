<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Packaging</name>
    <message>
        <source>Rolling wheel demonstration</source>
        <comment>package.generic_name</comment>
        <extracomment>The desktop entry&apos;s generic name: what kind of program it is, shown beside or instead of the name in menus.</extracomment>
        <translation>굴러가는 바퀴 시연</translation>
    </message>
    <message>
        <source>A wheel rolling without slipping inside or outside a fixed circle</source>
        <comment>package.comment</comment>
        <extracomment>The desktop entry&apos;s tooltip in menus: one line.</extracomment>
        <translation>고정된 원의 안쪽이나 바깥쪽을 미끄러지지 않고 굴러가는 바퀴</translation>
    </message>
    <message>
        <source>geometry;hypocycloid;epicycloid;rolling;circle;</source>
        <comment>package.keywords</comment>
        <extracomment>Words a menu search finds the program by, each ended by &apos;;&apos; (no spaces around it). Keep the English words and add your language&apos;s after them, e.g. &quot;geometry;hypocycloid;...;Geometrie;Hypozykloide;&quot;.</extracomment>
        <translation>geometry;hypocycloid;epicycloid;rolling;circle;기하;내사이클로이드;외사이클로이드;구르기;원;</translation>
    </message>
    <message>
        <source>Show a wheel rolling inside or outside a fixed circle</source>
        <comment>package.summary</comment>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>고정된 원의 안쪽이나 바깥쪽을 굴러가는 바퀴를 보여 줍니다</translation>
    </message>
    <message>
        <source>Rollwheel shows a rolling motion of plane geometry for students and teachers: a wheel, drawn as a circle with two perpendicular diameters, rolls without slipping along a fixed circle, inside it or outside it. The turning diameters show how far the wheel has turned while its centre went round.</source>
        <comment>package.description.motion</comment>
        <extracomment>The software centre&apos;s description, first paragraph.</extracomment>
        <translation>Rollwheel은 학생과 교사를 위해 평면 기하의 구름 운동을 보여 줍니다. 서로 수직인 두 지름이 있는 원으로 그린 바퀴가 고정된 원을 따라 그 안쪽이나 바깥쪽에서 미끄러지지 않고 굴러갑니다. 돌아가는 지름은 중심이 한 바퀴 도는 동안 바퀴가 얼마나 돌았는지 보여 줍니다.</translation>
    </message>
    <message>
        <source>In a small control panel one sets the part of the plane that the picture shows, the radii of the fixed circle and of the wheel, the side on which the wheel rolls, and the speed. Setting draws the fixed circle and the wheel at its start; Start rolls the wheel 100 R / r steps, frame by frame, and leaves the picture as it was: its centre goes once round the fixed circle when the wheel&apos;s radius is 1, half round when it is 2. A teacher can change the values and replay the motion as often as the class needs.</source>
        <comment>package.description.panel</comment>
        <extracomment>The description&apos;s second paragraph; Setting and Start are the control panel&apos;s buttons (panel.setting, panel.start).</extracomment>
        <translation>작은 조절 패널에서 그림에 보일 평면의 범위, 고정된 원과 바퀴의 반지름, 바퀴가 구르는 쪽, 속도를 정합니다. 준비는 고정된 원과 시작 위치의 바퀴를 그리고, 시작은 바퀴를 한 장면씩 100 R / r 단계 굴린 뒤 그림을 원래대로 둡니다. 바퀴의 반지름이 1이면 중심이 고정된 원을 한 바퀴, 2이면 반 바퀴 돕니다. 교사는 값을 바꾸어 학급에 필요한 만큼 운동을 다시 보여 줄 수 있습니다.</translation>
    </message>
    <message>
        <source>For teaching, the drawing window can also trace the path of the rim point (the hypocycloid or epicycloid), save the picture as a PNG image or as an SVG drawing for worksheets, copy it, record a roll as an animated GIF, and show the picture up to four times larger or full screen for a projector. It can roll until the curve closes (in 100 lcm(R, r) steps, the least common multiple of the two radii, so that R = 5, r = 2 draws the whole five-pointed star), trace a point inside or outside the wheel for the curves of a spirograph, and run Setting and Start by their keys, so that a lesson can be given from the full screen. All of it works by keyboard and is off until asked for.</source>
        <comment>package.description.teaching</comment>
        <extracomment>The description&apos;s third paragraph; lcm is the least common multiple.</extracomment>
        <translation>수업을 위해 그림 창은 테두리 점의 자취(내사이클로이드 또는 외사이클로이드)를 그리고, 그림을 학습지용 PNG 이미지나 SVG 도면으로 저장하고, 복사하고, 한 번의 구름을 애니메이션 GIF로 녹화하고, 그림을 네 배까지 크게 또는 프로젝터용 전체 화면으로 보여 줄 수도 있습니다. 곡선이 닫힐 때까지 굴리고(100 최소공배수(R, r) 단계, 두 반지름의 최소공배수이므로 R = 5, r = 2이면 오각별 전체를 그립니다), 스피로그래프 곡선을 위해 바퀴 안쪽이나 바깥쪽 점의 자취를 그리고, 준비와 시작을 키로 실행할 수 있어서 전체 화면에서 수업을 진행할 수 있습니다. 모든 기능은 키보드로 쓸 수 있고 요청하기 전까지는 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>Packages are made for PCs and laptops (amd64) and for Raspberry Pi computers and ARM Chromebooks (arm64 and armhf), on Debian 12 and the systems built on it: Raspberry Pi OS and the Linux of a Chromebook.</source>
        <comment>package.description.systems</comment>
        <extracomment>The description&apos;s last paragraph.</extracomment>
        <translation>패키지는 PC와 노트북(amd64), 라즈베리 파이 컴퓨터와 ARM 크롬북(arm64 및 armhf)용으로, Debian 12와 이를 바탕으로 한 시스템인 Raspberry Pi OS와 크롬북의 Linux에서 만들어집니다.</translation>
    </message>
</context>
<context>
    <name>Rollwheel</name>
    <message>
        <source>en</source>
        <comment>language</comment>
        <extracomment>The language of this table, as a BCP 47 tag: the page&apos;s lang attribute.</extracomment>
        <translation>ko</translation>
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
        <translation>한국어</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>menu.language</comment>
        <extracomment>The menu that lists the languages, each by its own name.</extracomment>
        <translation>언어</translation>
    </message>
    <message>
        <source>Shows every text of both windows in another language, for this run</source>
        <comment>menu.language.tip</comment>
        <translation>이번 실행 동안 두 창의 모든 글을 다른 언어로 보여 줍니다</translation>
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
        <translation>소수점은 2.5처럼 &apos;.&apos;로 쓰십시오</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value: write the decimal point as &apos;.&apos;, as in %2</source>
        <comment>fault.decimal_comma</comment>
        <extracomment>The error box&apos;s text for a field&apos;s text with a comma where the point goes, as fault.not_a_number words it: %1 the text as typed, %2 the same with &apos;.&apos; for the comma (e.g. &apos;2,5&apos; and 2.5).</extracomment>
        <translation>&apos;%1&apos;은(는) 올바른 부동 소수점 값이 아닙니다. 소수점은 %2처럼 &apos;.&apos;로 쓰십시오</translation>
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
        <translation>한</translation>
    </message>
    <message>
        <source>two</source>
        <comment>number.2</comment>
        <translation>두</translation>
    </message>
    <message>
        <source>three</source>
        <comment>number.3</comment>
        <translation>세</translation>
    </message>
    <message>
        <source>four</source>
        <comment>number.4</comment>
        <translation>네</translation>
    </message>
    <message>
        <source>five</source>
        <comment>number.5</comment>
        <translation>다섯</translation>
    </message>
    <message>
        <source>six</source>
        <comment>number.6</comment>
        <translation>여섯</translation>
    </message>
    <message>
        <source>seven</source>
        <comment>number.7</comment>
        <translation>일곱</translation>
    </message>
    <message>
        <source>eight</source>
        <comment>number.8</comment>
        <translation>여덟</translation>
    </message>
    <message>
        <source>nine</source>
        <comment>number.9</comment>
        <translation>아홉</translation>
    </message>
    <message>
        <source>ten</source>
        <comment>number.10</comment>
        <translation>열</translation>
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
        <translation>조절 패널</translation>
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
        <translation>2D - 곡선</translation>
    </message>
    <message>
        <source>Picture of the rolling wheel</source>
        <comment>picture.name</comment>
        <extracomment>The picture&apos;s name for screen readers.</extracomment>
        <translation>굴러가는 바퀴의 그림</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>panel.setting</comment>
        <extracomment>Button: clears the picture and draws the fixed circle and the wheel.</extracomment>
        <translation>준비</translation>
    </message>
    <message>
        <source>Clear the picture; draw the fixed circle (red) and the wheel at its start (green).</source>
        <comment>panel.setting.tip</comment>
        <translation>그림을 지우고 고정된 원(빨강)과 시작 위치의 바퀴(초록)를 그립니다.</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>panel.start</comment>
        <extracomment>Button: rolls the wheel.</extracomment>
        <translation>시작</translation>
    </message>
    <message>
        <source>Roll the wheel along the fixed circle: %1 R / r frames, one per speed step.</source>
        <comment>panel.start.tip</comment>
        <extracomment>%1: frames per unit of R / r.</extracomment>
        <translation>바퀴를 고정된 원을 따라 굴립니다: %1 R / r 장면, 속도 단계마다 한 장면.</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>panel.exit</comment>
        <extracomment>Button: ends the program.</extracomment>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>End the program.</source>
        <comment>panel.exit.tip</comment>
        <translation>프로그램을 끝냅니다.</translation>
    </message>
    <message>
        <source>Scale</source>
        <comment>panel.scale</comment>
        <extracomment>Label above the fields of the world window&apos;s edges.</extracomment>
        <translation>축척</translation>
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
        <translation>경로</translation>
    </message>
    <message>
        <source>Circle in</source>
        <comment>panel.side.inside</comment>
        <extracomment>The wheel rolls inside the fixed circle; clicking switches it.</extracomment>
        <translation>원 안쪽</translation>
    </message>
    <message>
        <source>Circle out</source>
        <comment>panel.side.outside</comment>
        <extracomment>The wheel rolls outside the fixed circle; clicking switches it.</extracomment>
        <translation>원 바깥쪽</translation>
    </message>
    <message>
        <source>Click to switch the wheel between rolling inside and outside the fixed circle (%1).</source>
        <comment>panel.side.tip</comment>
        <extracomment>%1: the key that switches the side.</extracomment>
        <translation>누르면 바퀴가 고정된 원의 안쪽과 바깥쪽 중 어디로 구를지 바뀝니다(%1).</translation>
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
        <translation>R, 고정된 원의 반지름</translation>
    </message>
    <message>
        <source>R: radius of the fixed circle, read by Setting. %1</source>
        <comment>panel.fixed_radius.tip</comment>
        <extracomment>%1: panel.world_units.</extracomment>
        <translation>R: 고정된 원의 반지름, 준비가 읽습니다. %1</translation>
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
        <translation>r, 바퀴의 반지름</translation>
    </message>
    <message>
        <source>r: radius of the wheel. %1</source>
        <comment>panel.wheel_radius.tip</comment>
        <extracomment>%1: panel.world_units.</extracomment>
        <translation>r: 바퀴의 반지름. %1</translation>
    </message>
    <message>
        <source>In world units, &apos;.&apos; as the decimal point.</source>
        <comment>panel.world_units</comment>
        <extracomment>Said of the number fields: the decimal point stays &apos;.&apos; in every language.</extracomment>
        <translation>월드 단위이며 소수점은 &apos;.&apos;입니다.</translation>
    </message>
    <message>
        <source>x1, left edge</source>
        <comment>panel.x1.name</comment>
        <translation>x1, 왼쪽 가장자리</translation>
    </message>
    <message>
        <source>x1: left edge of the picture. %1</source>
        <comment>panel.x1.tip</comment>
        <extracomment>%1: panel.world_units.</extracomment>
        <translation>x1: 그림의 왼쪽 가장자리. %1</translation>
    </message>
    <message>
        <source>x2, right edge</source>
        <comment>panel.x2.name</comment>
        <translation>x2, 오른쪽 가장자리</translation>
    </message>
    <message>
        <source>x2: right edge of the picture. %1</source>
        <comment>panel.x2.tip</comment>
        <extracomment>%1: panel.world_units.</extracomment>
        <translation>x2: 그림의 오른쪽 가장자리. %1</translation>
    </message>
    <message>
        <source>y1, bottom edge</source>
        <comment>panel.y1.name</comment>
        <translation>y1, 아래쪽 가장자리</translation>
    </message>
    <message>
        <source>y1: bottom edge of the picture. %1</source>
        <comment>panel.y1.tip</comment>
        <extracomment>%1: panel.world_units.</extracomment>
        <translation>y1: 그림의 아래쪽 가장자리. %1</translation>
    </message>
    <message>
        <source>y2, top edge, derived for square pixels</source>
        <comment>panel.y2.name</comment>
        <translation>y2, 위쪽 가장자리, 정사각형 픽셀에 맞게 계산</translation>
    </message>
    <message>
        <source>y2: top edge of the picture, worked out from x1, x2 and y1 for square pixels; not editable. In world units.</source>
        <comment>panel.y2.tip</comment>
        <translation>y2: 그림의 위쪽 가장자리, 정사각형 픽셀이 되도록 x1, x2, y1에서 계산되며 고칠 수 없습니다. 월드 단위입니다.</translation>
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
        <translation>속도</translation>
    </message>
    <message>
        <source>max</source>
        <comment>panel.speed.max</comment>
        <extracomment>At the trackbar&apos;s top: the fastest frames.</extracomment>
        <translation>최고</translation>
    </message>
    <message>
        <source>min</source>
        <comment>panel.speed.min</comment>
        <extracomment>At the trackbar&apos;s bottom: the slowest frames.</extracomment>
        <translation>최저</translation>
    </message>
    <message>
        <source>Speed, from max at the top to min at the bottom</source>
        <comment>panel.speed.name</comment>
        <extracomment>&quot;max&quot; and &quot;min&quot; are the labels panel.speed.max and panel.speed.min.</extracomment>
        <translation>속도, 위쪽 최고에서 아래쪽 최저까지</translation>
    </message>
    <message>
        <source>Speed: %1 ms a frame at the top (max) to %2 ms at the bottom (min), in %3 steps.</source>
        <comment>panel.speed.tip</comment>
        <extracomment>%1 and %2: milliseconds a frame at the top and at the bottom; %3: the trackbar&apos;s number of positions.</extracomment>
        <translation>속도: 맨 위(최고)에서 장면당 %1 ms부터 맨 아래(최저) %2 ms까지, %3단계.</translation>
    </message>
    <message>
        <source>Picture functions</source>
        <comment>menu.name</comment>
        <extracomment>The picture&apos;s menu, for screen readers and the page&apos;s menu button.</extracomment>
        <translation>그림 기능</translation>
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
        <translation>테두리 점의 자취 그리기</translation>
    </message>
    <message>
        <source>Each roll leaves the path of the rim point in black over the picture, until the next Setting</source>
        <comment>menu.trace.tip</comment>
        <translation>구를 때마다 다음 준비까지 테두리 점의 자취가 그림 위에 검게 남습니다</translation>
    </message>
    <message>
        <source>T</source>
        <comment>menu.trace.key</comment>
        <translation>T</translation>
    </message>
    <message>
        <source>Save the picture...</source>
        <comment>menu.save</comment>
        <translation>그림 저장...</translation>
    </message>
    <message>
        <source>Writes the picture as shown to %1</source>
        <comment>menu.save.tip</comment>
        <extracomment>%1: the formats, e.g. &quot;a PNG image or a scalable SVG drawing&quot;.</extracomment>
        <translation>보이는 그대로의 그림을 %1(으)로 씁니다</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <comment>menu.save.key</comment>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Copy the picture</source>
        <comment>menu.copy</comment>
        <translation>그림 복사</translation>
    </message>
    <message>
        <source>Puts the picture as shown on the clipboard</source>
        <comment>menu.copy.tip</comment>
        <translation>보이는 그대로의 그림을 클립보드에 넣습니다</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <comment>menu.copy.key</comment>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Record the next roll...</source>
        <comment>menu.record</comment>
        <translation>다음 구르기 녹화...</translation>
    </message>
    <message>
        <source>Writes every frame of the next Start, as shown, to an animated GIF</source>
        <comment>menu.record.tip</comment>
        <translation>다음 시작의 모든 장면을 보이는 그대로 애니메이션 GIF에 씁니다</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <comment>menu.record.key</comment>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Larger view</source>
        <comment>menu.larger</comment>
        <translation>크게 보기</translation>
    </message>
    <message>
        <source>Shows each picture pixel as a larger block, up to %1 times</source>
        <comment>menu.larger.tip</comment>
        <extracomment>%1: the largest view scale, as a word.</extracomment>
        <translation>그림의 각 픽셀을 더 큰 블록으로, %1 배까지 보여 줍니다</translation>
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
        <translation>작게 보기</translation>
    </message>
    <message>
        <source>Shows each picture pixel as a smaller block</source>
        <comment>menu.smaller.tip</comment>
        <translation>그림의 각 픽셀을 더 작은 블록으로 보여 줍니다</translation>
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
        <translation>원래 크기</translation>
    </message>
    <message>
        <source>Shows the picture at its own %1 x %2 pixels</source>
        <comment>menu.designed_size.tip</comment>
        <extracomment>%1 x %2: the picture&apos;s width and height.</extracomment>
        <translation>그림을 원래의 %1 x %2 픽셀로 보여 줍니다</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <comment>menu.designed_size.key</comment>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Full screen</source>
        <comment>menu.full_screen</comment>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Fills the screen with the picture as large as it fits; %1 leaves</source>
        <comment>menu.full_screen.tip</comment>
        <extracomment>%1: the key that leaves the full screen.</extracomment>
        <translation>화면에 들어가는 한 가장 크게 그림으로 화면을 채웁니다. %1 키로 나갑니다</translation>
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
        <translation>프로젝터 보기</translation>
    </message>
    <message>
        <source>Draws the picture smooth from its figures with wide lines, one step larger than the whole blocks and filling the full screen&apos;s height</source>
        <comment>menu.projector.tip</comment>
        <translation>도형으로부터 굵은 선으로 매끄럽게 그림을 그립니다. 정수 배 블록보다 한 단계 크고 전체 화면 높이를 채웁니다</translation>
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
        <translation>준비</translation>
    </message>
    <message>
        <source>Clears the picture and draws the fixed circle and the wheel at its start, as the panel&apos;s Setting</source>
        <comment>menu.setting.tip</comment>
        <translation>패널의 준비처럼 그림을 지우고 고정된 원과 시작 위치의 바퀴를 그립니다</translation>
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
        <translation>시작</translation>
    </message>
    <message>
        <source>Rolls the wheel %1 R / r steps, as the panel&apos;s Start</source>
        <comment>menu.start.tip</comment>
        <extracomment>%1: steps per unit of R / r.</extracomment>
        <translation>패널의 시작처럼 바퀴를 %1 R / r 단계 굴립니다</translation>
    </message>
    <message>
        <source>Space</source>
        <comment>menu.start.key</comment>
        <translation>Space</translation>
    </message>
    <message>
        <source>Roll until the curve closes</source>
        <comment>menu.closing_roll</comment>
        <translation>곡선이 닫힐 때까지 굴리기</translation>
    </message>
    <message>
        <source>Rolls the wheel until the traced point is back where it started: %1 lcm(R, r) steps</source>
        <comment>menu.closing_roll.tip</comment>
        <extracomment>%1: steps per unit of R and r; lcm is the least common multiple.</extracomment>
        <translation>자취를 그리는 점이 출발한 곳으로 돌아올 때까지 바퀴를 굴립니다: %1 최소공배수(R, r) 단계</translation>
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
        <translation>자취를 그리는 점...</translation>
    </message>
    <message>
        <source>Sets how far from the wheel&apos;s centre the traced point is, from %1 to %2 radii</source>
        <comment>menu.traced_point.tip</comment>
        <extracomment>%1 to %2: the range of the distance, in radii of the wheel.</extracomment>
        <translation>자취를 그리는 점이 바퀴 중심에서 얼마나 떨어져 있는지 반지름의 %1배에서 %2배 사이로 정합니다</translation>
    </message>
    <message>
        <source>%1, on</source>
        <comment>menu.switch.on</comment>
        <extracomment>%1: a function&apos;s name; said by a screen reader of a function that is switched on.</extracomment>
        <translation>%1, 켜짐</translation>
    </message>
    <message>
        <source>%1, off</source>
        <comment>menu.switch.off</comment>
        <extracomment>As menu.switch.on, of a function switched off.</extracomment>
        <translation>%1, 꺼짐</translation>
    </message>
    <message>
        <source>%1. Now on.</source>
        <comment>menu.switch.now_on</comment>
        <extracomment>%1: a function&apos;s tip; said by a screen reader of a function that is switched on.</extracomment>
        <translation>%1. 이제 켜짐.</translation>
    </message>
    <message>
        <source>%1. Now off.</source>
        <comment>menu.switch.now_off</comment>
        <extracomment>As menu.switch.now_on, of a function switched off.</extracomment>
        <translation>%1. 이제 꺼짐.</translation>
    </message>
    <message>
        <source>Save the picture</source>
        <comment>dialog.save.title</comment>
        <translation>그림 저장</translation>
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
        <translation>다음 구르기 녹화</translation>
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
        <translation>그릴 그림의 크기</translation>
    </message>
    <message>
        <source>Width and height in pixels:</source>
        <comment>dialog.drawn_size.label</comment>
        <translation>너비와 높이(픽셀):</translation>
    </message>
    <message>
        <source>Traced point</source>
        <comment>dialog.traced_point.title</comment>
        <translation>자취를 그리는 점</translation>
    </message>
    <message>
        <source>Distance from the wheel&apos;s centre, in wheel radii
(%1: the rim point; below %1 inside the wheel, above %1 outside it):</source>
        <comment>dialog.traced_point.label</comment>
        <extracomment>%1: the rim point&apos;s distance; the line break stays.</extracomment>
        <translation>바퀴 중심에서의 거리, 바퀴 반지름 단위
(%1: 테두리 점; %1 미만은 바퀴 안쪽, %1 초과는 바깥쪽):</translation>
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
        <translation>%1, %2 x %3, 각 픽셀 %4 x %4 (*.%5)</translation>
    </message>
    <message>
        <source>%1 drawn smooth at a size you choose (*.%2)</source>
        <comment>file_type.drawn</comment>
        <extracomment>A file type: %1 its kind, %2 the ending.</extracomment>
        <translation>%1, 고른 크기로 매끄럽게 그림 (*.%2)</translation>
    </message>
    <message>
        <source>PNG image</source>
        <comment>file_type.png</comment>
        <translation>PNG 이미지</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <comment>file_type.svg</comment>
        <translation>SVG 도면</translation>
    </message>
    <message>
        <source>GIF animation</source>
        <comment>file_type.gif</comment>
        <translation>GIF 애니메이션</translation>
    </message>
    <message>
        <source>a PNG image</source>
        <comment>file_type.png.words</comment>
        <extracomment>In menu.save.tip.</extracomment>
        <translation>PNG 이미지</translation>
    </message>
    <message>
        <source>a scalable SVG drawing</source>
        <comment>file_type.svg.words</comment>
        <extracomment>In menu.save.tip.</extracomment>
        <translation>확대/축소 가능한 SVG 도면</translation>
    </message>
    <message>
        <source>a %1 image</source>
        <comment>file_type.image.words</comment>
        <extracomment>%1: an image format&apos;s name, e.g. BMP.</extracomment>
        <translation>%1 이미지</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>choices</comment>
        <extracomment>Joins two choices, e.g. two formats in menu.save.tip.</extracomment>
        <translation>%1 또는 %2</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <comment>fault.invalid_operation</comment>
        <translation>잘못된 부동 소수점 연산</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <comment>fault.division_by_zero</comment>
        <translation>부동 소수점 0으로 나누기</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <comment>fault.overflow</comment>
        <translation>부동 소수점 오버플로</translation>
    </message>
    <message>
        <source>Floating point error</source>
        <comment>fault.floating_point</comment>
        <translation>부동 소수점 오류</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <comment>fault.not_a_number</comment>
        <extracomment>%1: the field&apos;s text as typed.</extracomment>
        <translation>&apos;%1&apos;은(는) 올바른 부동 소수점 값이 아닙니다</translation>
    </message>
    <message>
        <source>Not enough timers available</source>
        <comment>fault.no_timer</comment>
        <extracomment>The pacing timer could not be started.</extracomment>
        <translation>사용할 수 있는 타이머가 부족합니다</translation>
    </message>
    <message>
        <source>Too many animations running inside each other: this Start is not run</source>
        <comment>fault.too_deep</comment>
        <extracomment>A Start clicked during a roll runs inside it; too many such are refused.</extracomment>
        <translation>서로 안에서 실행 중인 애니메이션이 너무 많습니다. 이번 시작은 실행되지 않습니다</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <comment>fault.unknown</comment>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <comment>fault.write</comment>
        <extracomment>%1: the file&apos;s path; %2: why, e.g. fault.write.no_format.</extracomment>
        <translation>%1을(를) 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>its ending names no format this program writes; it writes %1</source>
        <comment>fault.write.no_format</comment>
        <extracomment>%1: the endings, e.g. &quot;.png, .svg, .bmp&quot;.</extracomment>
        <translation>확장자가 이 프로그램이 쓰는 형식을 가리키지 않습니다. 이 프로그램은 %1을(를) 씁니다</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <comment>fault.write.failed</comment>
        <translation>파일을 쓸 수 없었습니다</translation>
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
        <translation>헤더</translation>
    </message>
    <message>
        <source>loop</source>
        <comment>fault.gif.loop</comment>
        <translation>반복</translation>
    </message>
    <message>
        <source>frame</source>
        <comment>fault.gif.frame</comment>
        <translation>장면</translation>
    </message>
    <message>
        <source>end</source>
        <comment>fault.gif.end</comment>
        <translation>끝</translation>
    </message>
    <message>
        <source>The picture&apos;s colours do not fit a GIF palette</source>
        <comment>fault.gif.palette</comment>
        <translation>그림의 색이 GIF 팔레트에 들어가지 않습니다</translation>
    </message>
    <message>
        <source>A frame has more colours than a GIF palette holds</source>
        <comment>fault.gif.frame_colours</comment>
        <translation>한 장면의 색이 GIF 팔레트에 들어가는 수보다 많습니다</translation>
    </message>
    <message>
        <source>Empty white picture. Setting draws the fixed circle and the wheel.</source>
        <comment>describe.blank</comment>
        <translation>빈 흰색 그림. 준비가 고정된 원과 바퀴를 그립니다.</translation>
    </message>
    <message>
        <source>Fixed circle of radius %1 in red, centred at 0, 0; wheel of radius %2 in green, inside it, at its start. Shown: x from %3 to %4, y from %5 to %6.</source>
        <comment>describe.setting.inside</comment>
        <extracomment>%1, %2: the radii; %3 to %6: the edges of the world window shown.</extracomment>
        <translation>반지름 %1인 빨간 고정된 원, 중심은 0, 0. 반지름 %2인 초록 바퀴가 그 안쪽의 시작 위치에 있습니다. 보이는 범위: x는 %3부터 %4까지, y는 %5부터 %6까지.</translation>
    </message>
    <message>
        <source>Fixed circle of radius %1 in red, centred at 0, 0; wheel of radius %2 in green, outside it, at its start. Shown: x from %3 to %4, y from %5 to %6.</source>
        <comment>describe.setting.outside</comment>
        <extracomment>%1, %2: the radii; %3 to %6: the edges of the world window shown.</extracomment>
        <translation>반지름 %1인 빨간 고정된 원, 중심은 0, 0. 반지름 %2인 초록 바퀴가 그 바깥쪽의 시작 위치에 있습니다. 보이는 범위: x는 %3부터 %4까지, y는 %5부터 %6까지.</translation>
    </message>
    <message>
        <source>Wheel rolling inside the fixed circle: frame %1 of %2.</source>
        <comment>describe.rolling.inside</comment>
        <extracomment>%1: the frame shown; %2: the roll&apos;s frames.</extracomment>
        <translation>바퀴가 고정된 원의 안쪽을 구르는 중: %2장면 중 %1장면째.</translation>
    </message>
    <message>
        <source>Wheel rolling outside the fixed circle: frame %1 of %2.</source>
        <comment>describe.rolling.outside</comment>
        <extracomment>%1: the frame shown; %2: the roll&apos;s frames.</extracomment>
        <translation>바퀴가 고정된 원의 바깥쪽을 구르는 중: %2장면 중 %1장면째.</translation>
    </message>
    <message numerus="yes">
        <source>Rolled %n frames and back where it was.</source>
        <comment>describe.rolled</comment>
        <extracomment>%n: the frames rolled.</extracomment>
        <translation>
            <numerusform>%n장면을 굴러 원래 자리로 돌아왔습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The curve closes only after more than %n frames: the roll stopped there.</source>
        <comment>describe.not_closed</comment>
        <extracomment>%n: the most frames a roll until the curve closes shows.</extracomment>
        <translation>
            <numerusform>곡선은 %n장면이 넘어야 닫힙니다. 구르기는 거기서 멈췄습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>The path of the rim point is traced in black.</source>
        <comment>describe.trace.rim</comment>
        <translation>테두리 점의 자취가 검게 그려져 있습니다.</translation>
    </message>
    <message>
        <source>The path of the point %1 wheel radii from the wheel&apos;s centre is traced in black, with a dot on it.</source>
        <comment>describe.trace.point</comment>
        <extracomment>%1: the distance in wheel radii, a decimal other than 1.</extracomment>
        <translation>바퀴 중심에서 바퀴 반지름의 %1배 떨어진 점의 자취가 검게 그려져 있고, 그 위에 점이 있습니다.</translation>
    </message>
    <message>
        <source>This roll is being recorded.</source>
        <comment>describe.recording</comment>
        <translation>이번 구르기를 녹화하고 있습니다.</translation>
    </message>
    <message>
        <source>The next roll will be recorded.</source>
        <comment>describe.record_next</comment>
        <translation>다음 구르기가 녹화됩니다.</translation>
    </message>
    <message>
        <source>Projector view: the picture is drawn smooth from its figures, not pixel for pixel.</source>
        <comment>describe.projector</comment>
        <translation>프로젝터 보기: 그림은 픽셀 단위가 아니라 도형으로부터 매끄럽게 그려집니다.</translation>
    </message>
    <message>
        <source>Rolling wheel</source>
        <comment>svg.title</comment>
        <translation>굴러가는 바퀴</translation>
    </message>
    <message>
        <source>World window: x from %1 (left edge) to %2 (right edge), y from %3 (bottom edge) to %4 (top edge)</source>
        <comment>svg.description</comment>
        <extracomment>%1 to %4: the world window&apos;s edges.</extracomment>
        <translation>월드 창: x는 %1(왼쪽 가장자리)부터 %2(오른쪽 가장자리)까지, y는 %3(아래쪽 가장자리)부터 %4(위쪽 가장자리)까지</translation>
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
        <translation>고정된 원 위를 그 안쪽이나 바깥쪽에서 굴러가는 바퀴.</translation>
    </message>
    <message>
        <source>%1 needs JavaScript switched on.</source>
        <comment>page.needs_javascript</comment>
        <extracomment>%1: the program&apos;s name.</extracomment>
        <translation>%1을(를) 쓰려면 JavaScript를 켜야 합니다.</translation>
    </message>
    <message>
        <source>%1 has ended</source>
        <comment>page.ended.title</comment>
        <extracomment>%1: the program&apos;s name.</extracomment>
        <translation>%1이(가) 끝났습니다</translation>
    </message>
    <message>
        <source>Exit ended the program. To start it again, reload this page (F5, or Ctrl+R; on an iPad, pull the page down or tap the reload button).</source>
        <comment>page.ended.text</comment>
        <extracomment>The browser&apos;s own keys to reload a page.</extracomment>
        <translation>끝내기로 프로그램이 끝났습니다. 다시 시작하려면 이 페이지를 새로 고치십시오(F5 또는 Ctrl+R. iPad에서는 페이지를 아래로 당기거나 새로 고침 버튼을 누르십시오).</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>page.ok</comment>
        <extracomment>The error box&apos;s one button.</extracomment>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>page.cancel</comment>
        <translation>취소</translation>
    </message>
    <message>
        <source>%1 (the %2 key or %3 on the picture)</source>
        <comment>page.menu.button.tip</comment>
        <extracomment>%1: menu.name; %2, %3: the keys that open the menu.</extracomment>
        <translation>%1(%2 키 또는 그림 위에서 %3)</translation>
    </message>
    <message>
        <source>Save the picture as PNG</source>
        <comment>page.menu.save_png</comment>
        <translation>그림을 PNG로 저장</translation>
    </message>
    <message>
        <source>Downloads the picture as shown, pixel for pixel, as PNG</source>
        <comment>page.menu.save_png.tip</comment>
        <translation>보이는 그대로의 그림을 픽셀 단위로 PNG로 내려받습니다</translation>
    </message>
    <message>
        <source>Save the picture as SVG</source>
        <comment>page.menu.save_svg</comment>
        <translation>그림을 SVG로 저장</translation>
    </message>
    <message>
        <source>Downloads the picture as shown as an SVG drawing, for printing at any size</source>
        <comment>page.menu.save_svg.tip</comment>
        <translation>보이는 그대로의 그림을 어떤 크기로도 인쇄할 수 있는 SVG 도면으로 내려받습니다</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <comment>page.menu.save_svg.key</comment>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Record the next roll</source>
        <comment>page.menu.record</comment>
        <translation>다음 구르기 녹화</translation>
    </message>
    <message>
        <source>Downloads every frame of the next Start, as shown, as an animated GIF when it ends</source>
        <comment>page.menu.record.tip</comment>
        <translation>다음 시작이 끝나면 그 모든 장면을 보이는 그대로 애니메이션 GIF로 내려받습니다</translation>
    </message>
    <message>
        <source>The distance is a number from %1 to %2.</source>
        <comment>page.traced_point.out_of_range</comment>
        <extracomment>%1 to %2: the range of the traced point&apos;s distance.</extracomment>
        <translation>거리는 %1부터 %2까지의 수입니다.</translation>
    </message>
    <message>
        <source>Stop the roll</source>
        <comment>menu.stop</comment>
        <translation>구르기 멈추기</translation>
    </message>
    <message>
        <source>Ends every running roll at once, the picture as the roll&apos;s end leaves it</source>
        <comment>menu.stop.tip</comment>
        <translation>진행 중인 모든 구르기를 곧바로 끝냅니다. 그림은 구르기가 끝났을 때의 모습으로 남습니다</translation>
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
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>menu.resume</comment>
        <extracomment>The item menu.pause while the roll is paused.</extracomment>
        <translation>계속</translation>
    </message>
    <message>
        <source>Holds the roll at the frame it shows, or rolls on from there (Space too while rolling)</source>
        <comment>menu.pause.tip</comment>
        <extracomment>Space does it too while a roll runs.</extracomment>
        <translation>보이는 장면에서 구르기를 멈추거나, 거기서부터 계속 굴립니다(구르는 동안에는 Space로도 됩니다)</translation>
    </message>
    <message>
        <source>K; Pause</source>
        <comment>menu.pause.key</comment>
        <translation>K; Pause</translation>
    </message>
    <message>
        <source>Step forward</source>
        <comment>menu.step_forward</comment>
        <translation>한 장면 앞으로</translation>
    </message>
    <message>
        <source>Shows the roll&apos;s next frame and holds it, pausing the roll first</source>
        <comment>menu.step_forward.tip</comment>
        <translation>먼저 구르기를 일시 정지한 뒤, 다음 장면을 보여 주고 거기서 멈춥니다</translation>
    </message>
    <message>
        <source>Right; .</source>
        <comment>menu.step_forward.key</comment>
        <translation>Right; .</translation>
    </message>
    <message>
        <source>Step back</source>
        <comment>menu.step_back</comment>
        <translation>한 장면 뒤로</translation>
    </message>
    <message>
        <source>Shows the roll&apos;s frame before, exactly as it was, and holds it, pausing the roll first</source>
        <comment>menu.step_back.tip</comment>
        <translation>먼저 구르기를 일시 정지한 뒤, 이전 장면을 그때 모습 그대로 보여 주고 거기서 멈춥니다</translation>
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
            <numerusform>%n장면 중 %1장면째에서 일시 정지했습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped at frame %1 of %n, the picture back as it was.</source>
        <comment>describe.stopped</comment>
        <extracomment>%1: the frame shown last; %n: the roll&apos;s frames.</extracomment>
        <translation>
            <numerusform>%n장면 중 %1장면째에서 멈췄고, 그림은 원래대로 돌아왔습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Show angles</source>
        <comment>menu.angles</comment>
        <translation>각도 보기</translation>
    </message>
    <message>
        <source>Draws the line of centres, the contact point and the wheel&apos;s radius to the traced point over the picture, with the angles turned so far</source>
        <comment>menu.angles.tip</comment>
        <translation>중심선, 접점, 바퀴 중심에서 자취를 그리는 점까지의 반지름을 지금까지 돈 각도와 함께 그림 위에 그립니다</translation>
    </message>
    <message>
        <source>A</source>
        <comment>menu.angles.key</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>Curves in colours</source>
        <comment>menu.curves</comment>
        <translation>곡선을 색으로 구분</translation>
    </message>
    <message>
        <source>Traces each roll in its own colour until the next Setting, with a legend of its radii, side and point, to compare curves side by side</source>
        <comment>menu.curves.tip</comment>
        <translation>다음 준비까지 구를 때마다 자취를 저마다의 색으로 그리고, 반지름, 구르는 쪽, 점을 적은 범례를 붙여 곡선을 나란히 비교할 수 있게 합니다</translation>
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
        <translation>중심 %1°, 바퀴 %2°: %3(비율 %4)</translation>
    </message>
    <message>
        <source>not yet a whole turn</source>
        <comment>angles.turned.none</comment>
        <translation>아직 한 바퀴를 다 돌지 않았음</translation>
    </message>
    <message>
        <source>it turned once</source>
        <comment>angles.turned.once</comment>
        <translation>한 바퀴 돌았음</translation>
    </message>
    <message>
        <source>it turned twice</source>
        <comment>angles.turned.twice</comment>
        <translation>두 바퀴 돌았음</translation>
    </message>
    <message>
        <source>it turned %1 times</source>
        <comment>angles.turned.times</comment>
        <extracomment>%1: the wheel&apos;s whole turns, three or more, as a word or a number.</extracomment>
        <translation>%1 바퀴 돌았음</translation>
    </message>
    <message>
        <source>R %1, r %2, %3, point %4</source>
        <comment>curves.legend</comment>
        <extracomment>A curve&apos;s line in the legend: %1 and %2 the radii, %3 the side (curves.inside or curves.outside), %4 the traced point&apos;s distance in wheel radii.</extracomment>
        <translation>R %1, r %2, %3, 점 %4</translation>
    </message>
    <message>
        <source>inside</source>
        <comment>curves.inside</comment>
        <translation>안쪽</translation>
    </message>
    <message>
        <source>outside</source>
        <comment>curves.outside</comment>
        <translation>바깥쪽</translation>
    </message>
    <message>
        <source>Angles: %1.</source>
        <comment>describe.angles</comment>
        <extracomment>%1: the angles readout (angles.readout).</extracomment>
        <translation>각도: %1.</translation>
    </message>
    <message>
        <source>Each roll&apos;s curve is in its own colour: %1.</source>
        <comment>describe.curves</comment>
        <extracomment>%1: the legend&apos;s lines (curves.legend), joined by describe.curves.join.</extracomment>
        <translation>구르기마다 곡선이 저마다의 색으로 그려져 있습니다: %1.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>describe.curves.curve</comment>
        <extracomment>Joins a curve&apos;s colour and its legend line in describe.curves: %1 the colour&apos;s name, %2 the line.</extracomment>
        <translation>%1(%2)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>describe.curves.join</comment>
        <extracomment>Joins the curves in describe.curves.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>black</source>
        <comment>colour.1</comment>
        <extracomment>The curves&apos; colours, in their order, for screen readers.</extracomment>
        <translation>검정</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>colour.2</comment>
        <translation>파랑</translation>
    </message>
    <message>
        <source>green</source>
        <comment>colour.3</comment>
        <translation>초록</translation>
    </message>
    <message>
        <source>orange</source>
        <comment>colour.4</comment>
        <translation>주황</translation>
    </message>
    <message>
        <source>purple</source>
        <comment>colour.5</comment>
        <translation>보라</translation>
    </message>
    <message>
        <source>brown</source>
        <comment>colour.6</comment>
        <translation>갈색</translation>
    </message>
    <message>
        <source>Print...</source>
        <comment>menu.print</comment>
        <extracomment>Opens the system&apos;s print dialog.</extracomment>
        <translation>인쇄...</translation>
    </message>
    <message>
        <source>Prints the picture drawn smooth from its figures, as large as the page allows, with R, r, the side and the traced point below it</source>
        <comment>menu.print.tip</comment>
        <translation>도형으로부터 매끄럽게 그린 그림을 페이지에 들어가는 한 크게 인쇄하고, 그 아래에 R, r, 구르는 쪽, 자취를 그리는 점을 적습니다</translation>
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
        <translation>Rollwheel 그림</translation>
    </message>
    <message>
        <source>The picture could not be printed</source>
        <comment>print.failed</comment>
        <translation>그림을 인쇄할 수 없었습니다</translation>
    </message>
    <message>
        <source>No printer is set up on this computer, so the picture cannot be printed</source>
        <comment>print.no_printer</comment>
        <translation>이 컴퓨터에 설정된 프린터가 없어서 그림을 인쇄할 수 없습니다</translation>
    </message>
    <message>
        <source>R = %1, r = %2, the wheel rolling inside the fixed circle; traced point %3 wheel radii from the wheel&apos;s centre</source>
        <comment>print.caption.inside</comment>
        <extracomment>Below the printed picture: %1 the fixed circle&apos;s radius, %2 the wheel&apos;s, %3 the traced point&apos;s distance from the wheel&apos;s centre.</extracomment>
        <translation>R = %1, r = %2, 고정된 원의 안쪽을 구르는 바퀴. 자취를 그리는 점은 바퀴 중심에서 바퀴 반지름의 %3배 거리</translation>
    </message>
    <message>
        <source>R = %1, r = %2, the wheel rolling outside the fixed circle; traced point %3 wheel radii from the wheel&apos;s centre</source>
        <comment>print.caption.outside</comment>
        <extracomment>As print.caption.inside, the wheel outside the circle.</extracomment>
        <translation>R = %1, r = %2, 고정된 원의 바깥쪽을 구르는 바퀴. 자취를 그리는 점은 바퀴 중심에서 바퀴 반지름의 %3배 거리</translation>
    </message>
    <message>
        <source>Nothing drawn yet: Setting draws the fixed circle and the wheel</source>
        <comment>print.caption.blank</comment>
        <extracomment>Below a picture printed before the first Setting.</extracomment>
        <translation>아직 아무것도 그려지지 않았습니다. 준비가 고정된 원과 바퀴를 그립니다</translation>
    </message>
    <message>
        <source>Show the control panel</source>
        <comment>menu.show_panel</comment>
        <translation>조절 패널 보기</translation>
    </message>
    <message>
        <source>Brings back the closed control panel where it was, its fields as they were</source>
        <comment>menu.show_panel.tip</comment>
        <translation>닫은 조절 패널을 입력란도 그대로 둔 채 원래 자리에 다시 보여 줍니다</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>menu.help</comment>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Says what the program shows and lists every function of this menu with its key</source>
        <comment>menu.help.tip</comment>
        <translation>프로그램이 보여 주는 것을 설명하고 이 메뉴의 모든 기능을 키와 함께 나열합니다</translation>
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
        <translation>Rollwheel 도움말</translation>
    </message>
    <message>
        <source>A wheel rolls on a fixed circle, inside or outside it, and a point of the wheel draws a curve. In the control panel, R is the fixed circle&apos;s radius and r the wheel&apos;s; Setting draws the fixed circle (red) and the wheel at its start (green), Start rolls the wheel, the slider sets its speed and the side&apos;s label switches the wheel between inside and outside.</source>
        <comment>help.about</comment>
        <extracomment>The help&apos;s opening lines, before the list of the menu&apos;s functions.</extracomment>
        <translation>바퀴가 고정된 원의 안쪽이나 바깥쪽을 구르고, 바퀴의 한 점이 곡선을 그립니다. 조절 패널에서 R은 고정된 원의 반지름이고 r은 바퀴의 반지름입니다. 준비는 고정된 원(빨강)과 시작 위치의 바퀴(초록)를 그리고, 시작은 바퀴를 굴립니다. 슬라이더로 속도를 정하고, 구르는 쪽을 나타내는 이름표(원 안쪽/원 바깥쪽)를 누르면 바퀴가 안쪽과 바깥쪽 사이에서 바뀝니다.</translation>
    </message>
    <message>
        <source>The picture&apos;s menu (a right click on the picture, %1 or %2) holds these functions:</source>
        <comment>help.functions</comment>
        <extracomment>%1, %2: the keys that open the picture&apos;s menu.</extracomment>
        <translation>그림의 메뉴(그림 위에서 오른쪽 클릭, %1 또는 %2)에는 다음 기능이 있습니다:</translation>
    </message>
    <message>
        <source>Function</source>
        <comment>help.column.function</comment>
        <extracomment>Headings of the help&apos;s list of functions.</extracomment>
        <translation>기능</translation>
    </message>
    <message>
        <source>Key</source>
        <comment>help.column.key</comment>
        <translation>키</translation>
    </message>
    <message>
        <source>What it does</source>
        <comment>help.column.what</comment>
        <translation>하는 일</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>help.close</comment>
        <translation>닫기</translation>
    </message>
    <message>
        <source>%1 closes this window.</source>
        <comment>help.closing</comment>
        <extracomment>%1: the key that closes the help.</extracomment>
        <translation>%1 키로 이 창을 닫습니다.</translation>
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
        <translation>녹화는 애니메이션 GIF로만 씁니다. 이름의 확장자를 %1(으)로 하거나 확장자를 붙이지 마십시오</translation>
    </message>
    <message>
        <source>Start again</source>
        <comment>page.ended.start_again</comment>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>Starts the program again as this page first opened it</source>
        <comment>page.ended.start_again.tip</comment>
        <translation>이 페이지를 처음 열었을 때처럼 프로그램을 다시 시작합니다</translation>
    </message>
    <message>
        <source>A new version of %1 is ready.</source>
        <comment>page.update.ready</comment>
        <extracomment>%1: the program&apos;s name.</extracomment>
        <translation>%1의 새 버전이 준비되었습니다.</translation>
    </message>
    <message>
        <source>Reload</source>
        <comment>page.update.reload</comment>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Opens the new version; during a roll, as soon as it has ended</source>
        <comment>page.update.reload.tip</comment>
        <translation>새 버전을 엽니다. 구르는 중이면 구르기가 끝나는 대로 엽니다</translation>
    </message>
    <message>
        <source>Copy a link to this lesson</source>
        <comment>page.menu.lesson_link</comment>
        <translation>이 수업의 링크 복사</translation>
    </message>
    <message>
        <source>Puts a link on the clipboard that opens the program set up as now: the fields, the side, the speed, the trace and the traced point</source>
        <comment>page.menu.lesson_link.tip</comment>
        <translation>지금 설정된 그대로(입력란, 구르는 쪽, 속도, 자취, 자취를 그리는 점) 프로그램을 여는 링크를 클립보드에 넣습니다</translation>
    </message>
    <message>
        <source>The link is on the clipboard.</source>
        <comment>page.lesson_link.copied</comment>
        <translation>링크를 클립보드에 복사했습니다.</translation>
    </message>
    <message>
        <source>Link to this lesson</source>
        <comment>page.lesson_link.title</comment>
        <extracomment>The box shown where the browser refuses the page the clipboard.</extracomment>
        <translation>이 수업의 링크</translation>
    </message>
    <message>
        <source>The browser does not let the page copy. Copy the link from here:</source>
        <comment>page.lesson_link.label</comment>
        <translation>브라우저가 이 페이지의 복사를 허용하지 않습니다. 여기서 링크를 복사하십시오:</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>page.lesson_link.close</comment>
        <translation>닫기</translation>
    </message>
</context>
</TS>
