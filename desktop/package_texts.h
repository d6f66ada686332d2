// The texts of the program's packages (the desktop entry, the AppStream
// metainfo), marked as the table of user texts is, in the context
// "Packaging", so that lupdate puts them in the same catalogues for the
// translators.  No code includes this file: desktop/localise.py reads the
// English here and the translations from translations/*.ts, and writes them
// into the desktop entry and the metainfo at build time, where their
// templates name an entry as {{id}}.  The program's name is the table's
// program.name.
#pragma once

// clang-format off
inline constexpr const char *kPackageTexts[][2] = {
    //: The desktop entry's generic name: what kind of program it is, shown
    //: beside or instead of the name in menus.
    QT_TRANSLATE_NOOP3("Packaging", "Rolling wheel demonstration", "package.generic_name"),
    //: The desktop entry's tooltip in menus: one line.
    QT_TRANSLATE_NOOP3("Packaging", "A wheel rolling without slipping inside or outside a fixed circle", "package.comment"),
    //: Words a menu search finds the program by, each ended by ';' (no
    //: spaces around it).  Keep the English words and add your language's
    //: after them, e.g. "geometry;hypocycloid;...;Geometrie;Hypozykloide;".
    QT_TRANSLATE_NOOP3("Packaging", "geometry;hypocycloid;epicycloid;rolling;circle;", "package.keywords"),
    //: The software centre's one-line summary.
    QT_TRANSLATE_NOOP3("Packaging", "Show a wheel rolling inside or outside a fixed circle", "package.summary"),
    //: The software centre's description, first paragraph.
    QT_TRANSLATE_NOOP3("Packaging", "Rollwheel shows a rolling motion of plane geometry for students and teachers: a wheel, drawn as a circle with two perpendicular diameters, rolls without slipping along a fixed circle, inside it or outside it. The turning diameters show how far the wheel has turned while its centre went round.", "package.description.motion"),
    //: The description's second paragraph; Setting and Start are the
    //: control panel's buttons (panel.setting, panel.start).
    QT_TRANSLATE_NOOP3("Packaging", "In a small control panel one sets the part of the plane that the picture shows, the radii of the fixed circle and of the wheel, the side on which the wheel rolls, and the speed. Setting draws the fixed circle and the wheel at its start; Start rolls the wheel 100 R / r steps, frame by frame, and leaves the picture as it was: its centre goes once round the fixed circle when the wheel's radius is 1, half round when it is 2. A teacher can change the values and replay the motion as often as the class needs.", "package.description.panel"),
    //: The description's third paragraph; lcm is the least common multiple.
    QT_TRANSLATE_NOOP3("Packaging", "For teaching, the drawing window can also trace the path of the rim point (the hypocycloid or epicycloid), save the picture as a PNG image or as an SVG drawing for worksheets, copy it, record a roll as an animated GIF, and show the picture up to four times larger or full screen for a projector. It can roll until the curve closes (in 100 lcm(R, r) steps, the least common multiple of the two radii, so that R = 5, r = 2 draws the whole five-pointed star), trace a point inside or outside the wheel for the curves of a spirograph, and run Setting and Start by their keys, so that a lesson can be given from the full screen. All of it works by keyboard and is off until asked for.", "package.description.teaching"),
    //: The description's last paragraph.
    QT_TRANSLATE_NOOP3("Packaging", "Packages are made for PCs and laptops (amd64) and for Raspberry Pi computers and ARM Chromebooks (arm64 and armhf), on Debian 12 and the systems built on it: Raspberry Pi OS and the Linux of a Chromebook.", "package.description.systems"),
};
// clang-format on
