// The table of every text the user reads and presses (user_texts.h says how
// an entry is written and read).  An identifier names where the text shows
// and what it is; the code and the page find the text by it.  Each marker names the
// context kUserTextContext as a literal: lupdate reads literals only.
#pragma once

#include "designed_values.h"

namespace user_text_entries {

// clang-format off
inline constexpr UserText kTable[] = {
    //: The language of this table, as a BCP 47 tag: the page's lang attribute.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "en", "language")),
    //: The program's name.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Rollwheel", "program.name")),

    // Languages: the language's own name, the menu that switches to another
    // and what a language that writes a decimal comma adds to the fields.
    //: The language's own name as its speakers write it (its endonym, e.g.
    //: "Deutsch", "Français"), as the Language menu lists it.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "English", "language.name")),
    //: The menu that lists the languages, each by its own name.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Language", "menu.language")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Shows every text of both windows in another language, for this run", "menu.language.tip")),
    Key(QT_TRANSLATE_NOOP3("Rollwheel", "L", "menu.language.key")),
    //: Added to the number fields' tooltips in a language that writes a
    //: decimal comma (language.decimal_comma "yes"); the point stays '.'.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Write the decimal point as '.', as in 2.5", "field.decimal_point.tip")),
    //: The error box's text for a field's text with a comma where the point
    //: goes, as fault.not_a_number words it: %1 the text as typed, %2 the
    //: same with '.' for the comma (e.g. '2,5' and 2.5).
    Given(2, QT_TRANSLATE_NOOP3("Rollwheel", "'%1' is not a valid floating point value: write the decimal point as '.', as in %2", "fault.decimal_comma")),
    //: A flag, not shown: "yes" if your language writes 2,5 for two and a
    //: half, else "no"; the program then adds field.decimal_point.tip to the
    //: fields' tooltips.  Translate it as the English word "yes" or "no" only.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "no", "language.decimal_comma")),

    // The number words a text may write a designed value as.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "one", "number.1")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "two", "number.2")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "three", "number.3")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "four", "number.4")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "five", "number.5")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "six", "number.6")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "seven", "number.7")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "eight", "number.8")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "nine", "number.9")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "ten", "number.10")),
    //: Joins two sentences of a description; a language written without
    //: spaces between sentences leaves the space out.
    Given(2, QT_TRANSLATE_NOOP3("Rollwheel", "%1 %2", "sentences")),

    // The windows.
    //: The control panel's window caption.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Control panel", "window.panel.caption")),
    //: The drawing window's caption while the program runs; a name of the
    //: program's own.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Vantrel", "window.drawing.caption")),
    //: The drawing window's caption at its creation, before the control
    //: panel renames it.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "2D - Curves", "window.drawing.designed_caption")),
    //: The picture's name for screen readers.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Picture of the rolling wheel", "picture.name")),

    // The control panel: buttons, labels, fields' start-up texts, names for
    // screen readers and tooltips.
    //: Button: clears the picture and draws the fixed circle and the wheel.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Setting", "panel.setting")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Clear the picture; draw the fixed circle (red) and the wheel at its start (green).", "panel.setting.tip")),
    //: Button: rolls the wheel.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Start", "panel.start")),
    //: %1: frames per unit of R / r.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Roll the wheel along the fixed circle: %1 R / r frames, one per speed step.", "panel.start.tip"),
         Number(kStepsPerUnitRadius)),
    //: Button: ends the program.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Exit", "panel.exit")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "End the program.", "panel.exit.tip")),
    //: Label above the fields of the world window's edges.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Scale", "panel.scale")),
    //: Label of the fields x1 and x2; the axis' name.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "x", "panel.x")),
    //: Label of the fields y1 and y2; the axis' name.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "y", "panel.y")),
    //: Label before the side the wheel rolls on.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Course", "panel.course")),
    //: The wheel rolls inside the fixed circle; clicking switches it.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Circle in", "panel.side.inside")),
    //: The wheel rolls outside the fixed circle; clicking switches it.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Circle out", "panel.side.outside")),
    //: %1: the key that switches the side.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Click to switch the wheel between rolling inside and outside the fixed circle (%1).", "panel.side.tip"),
         EntryText("panel.side.key")),
    Key(QT_TRANSLATE_NOOP3("Rollwheel", "Alt+C", "panel.side.key")),
    //: Label of the fixed circle's radius; R is its symbol.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "R =", "panel.fixed_radius")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "R, fixed circle radius", "panel.fixed_radius.name")),
    //: %1: panel.world_units.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "R: radius of the fixed circle, read by Setting. %1", "panel.fixed_radius.tip"),
         EntryText("panel.world_units")),
    //: Label of the wheel's radius; r is its symbol.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "r =", "panel.wheel_radius")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "r, wheel radius", "panel.wheel_radius.name")),
    //: %1: panel.world_units.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "r: radius of the wheel. %1", "panel.wheel_radius.tip"),
         EntryText("panel.world_units")),
    //: Said of the number fields: the decimal point stays '.' in every language.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "In world units, '.' as the decimal point.", "panel.world_units")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "x1, left edge", "panel.x1.name")),
    //: %1: panel.world_units.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "x1: left edge of the picture. %1", "panel.x1.tip"),
         EntryText("panel.world_units")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "x2, right edge", "panel.x2.name")),
    //: %1: panel.world_units.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "x2: right edge of the picture. %1", "panel.x2.tip"),
         EntryText("panel.world_units")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "y1, bottom edge", "panel.y1.name")),
    //: %1: panel.world_units.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "y1: bottom edge of the picture. %1", "panel.y1.tip"),
         EntryText("panel.world_units")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "y2, top edge, derived for square pixels", "panel.y2.name")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "y2: top edge of the picture, worked out from x1, x2 and y1 for square pixels; not editable. In world units.", "panel.y2.tip")),
    //: The fields' texts at start-up: numbers in the program's own notation,
    //: '.' as the point; not translated.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "-6", "panel.x1.startup")),
    //: As panel.x1.startup.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "6", "panel.x2.startup")),
    //: As panel.x1.startup.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "-6", "panel.y1.startup")),
    //: As panel.x1.startup.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "6", "panel.y2.startup")),
    //: As panel.x1.startup.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "3", "panel.fixed_radius.startup")),
    //: As panel.x1.startup.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "1", "panel.wheel_radius.startup")),
    //: Label of the speed trackbar.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Speed", "panel.speed")),
    //: At the trackbar's top: the fastest frames.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "max", "panel.speed.max")),
    //: At the trackbar's bottom: the slowest frames.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "min", "panel.speed.min")),
    //: "max" and "min" are the labels panel.speed.max and panel.speed.min.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Speed, from max at the top to min at the bottom", "panel.speed.name")),
    //: %1 and %2: milliseconds a frame at the top and at the bottom; %3: the
    //: trackbar's number of positions.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Speed: %1 ms a frame at the top (max) to %2 ms at the bottom (min), in %3 steps.", "panel.speed.tip"),
         Number(kFastestFrameMs), Number(kSlowestFrameMs), Number(kSpeedPositions)),

    // The picture's functions: the drawing window's menu items, their keys
    // and tips (the page's where they differ: page.menu.*).
    //: The picture's menu, for screen readers and the page's menu button.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Picture functions", "menu.name")),
    //: The keys that open the picture's menu.
    Key(QT_TRANSLATE_NOOP3("Rollwheel", "Menu; Shift+F10", "menu.open.key")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Trace the rim point", "menu.trace")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Each roll leaves the path of the rim point in black over the picture, until the next Setting", "menu.trace.tip")),
    Key(QT_TRANSLATE_NOOP3("Rollwheel", "T", "menu.trace.key")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Save the picture...", "menu.save")),
    //: %1: the formats, e.g. "a PNG image or a scalable SVG drawing".
    Given(1, QT_TRANSLATE_NOOP3("Rollwheel", "Writes the picture as shown to %1", "menu.save.tip")),
    Key(QT_TRANSLATE_NOOP3("Rollwheel", "Ctrl+S", "menu.save.key")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Copy the picture", "menu.copy")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Puts the picture as shown on the clipboard", "menu.copy.tip")),
    Key(QT_TRANSLATE_NOOP3("Rollwheel", "Ctrl+C", "menu.copy.key")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Record the next roll...", "menu.record")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Writes every frame of the next Start, as shown, to an animated GIF", "menu.record.tip")),
    Key(QT_TRANSLATE_NOOP3("Rollwheel", "Ctrl+R", "menu.record.key")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Larger view", "menu.larger")),
    //: %1: the largest view scale, as a word.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Shows each picture pixel as a larger block, up to %1 times", "menu.larger.tip"),
         Word(kLargestViewScale)),
    //: The second key: plus needs Shift on most keyboards.
    Key(QT_TRANSLATE_NOOP3("Rollwheel", "Ctrl++; Ctrl+=", "menu.larger.key")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Smaller view", "menu.smaller")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Shows each picture pixel as a smaller block", "menu.smaller.tip")),
    Key(QT_TRANSLATE_NOOP3("Rollwheel", "Ctrl+-", "menu.smaller.key")),
    //: The view at the picture's own size, pixel for pixel.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Designed size", "menu.designed_size")),
    //: %1 x %2: the picture's width and height.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Shows the picture at its own %1 x %2 pixels", "menu.designed_size.tip"),
         Number(kImageWidth), Number(kImageHeight)),
    Key(QT_TRANSLATE_NOOP3("Rollwheel", "Ctrl+0", "menu.designed_size.key")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Full screen", "menu.full_screen")),
    //: %1: the key that leaves the full screen.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Fills the screen with the picture as large as it fits; %1 leaves", "menu.full_screen.tip"),
         EntryText("menu.full_screen.leave_key")),
    Key(QT_TRANSLATE_NOOP3("Rollwheel", "F11", "menu.full_screen.key")),
    Key(QT_TRANSLATE_NOOP3("Rollwheel", "Esc", "menu.full_screen.leave_key")),
    //: A view for a projector: drawn smooth with wide lines.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Projector view", "menu.projector")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Draws the picture smooth from its figures with wide lines, one step larger than the whole blocks and filling the full screen's height", "menu.projector.tip")),
    Key(QT_TRANSLATE_NOOP3("Rollwheel", "P", "menu.projector.key")),
    //: The panel's Setting, from the picture.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Setting", "menu.setting")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Clears the picture and draws the fixed circle and the wheel at its start, as the panel's Setting", "menu.setting.tip")),
    Key(QT_TRANSLATE_NOOP3("Rollwheel", "N", "menu.setting.key")),
    //: The panel's Start, from the picture.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Start", "menu.start")),
    //: %1: steps per unit of R / r.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Rolls the wheel %1 R / r steps, as the panel's Start", "menu.start.tip"),
         Number(kStepsPerUnitRadius)),
    Key(QT_TRANSLATE_NOOP3("Rollwheel", "Space", "menu.start.key")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Roll until the curve closes", "menu.closing_roll")),
    //: %1: steps per unit of R and r; lcm is the least common multiple.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Rolls the wheel until the traced point is back where it started: %1 lcm(R, r) steps", "menu.closing_roll.tip"),
         Number(kStepsPerUnitRadius)),
    Key(QT_TRANSLATE_NOOP3("Rollwheel", "Shift+Space", "menu.closing_roll.key")),
    //: Opens a dialog.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Traced point...", "menu.traced_point")),
    //: %1 to %2: the range of the distance, in radii of the wheel.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Sets how far from the wheel's centre the traced point is, from %1 to %2 radii", "menu.traced_point.tip"),
         Number(kTracedPointDistanceMin), Number(kTracedPointDistanceMax)),
    //: %1: a function's name; said by a screen reader of a function that is
    //: switched on.
    Given(1, QT_TRANSLATE_NOOP3("Rollwheel", "%1, on", "menu.switch.on")),
    //: As menu.switch.on, of a function switched off.
    Given(1, QT_TRANSLATE_NOOP3("Rollwheel", "%1, off", "menu.switch.off")),
    //: %1: a function's tip; said by a screen reader of a function that is
    //: switched on.
    Given(1, QT_TRANSLATE_NOOP3("Rollwheel", "%1. Now on.", "menu.switch.now_on")),
    //: As menu.switch.now_on, of a function switched off.
    Given(1, QT_TRANSLATE_NOOP3("Rollwheel", "%1. Now off.", "menu.switch.now_off")),

    // The dialogs and the file types they offer.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Save the picture", "dialog.save.title")),
    //: The file name the save dialog offers.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "rollwheel.png", "dialog.save.file")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Record the next roll", "dialog.record.title")),
    //: The file name the recording's dialog offers.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "rollwheel.gif", "dialog.record.file")),
    //: The file name of the SVG drawing the page offers.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "rollwheel.svg", "dialog.svg.file")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Size of the drawn picture", "dialog.drawn_size.title")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Width and height in pixels:", "dialog.drawn_size.label")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Traced point", "dialog.traced_point.title")),
    //: %1: the rim point's distance; the line break stays.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Distance from the wheel's centre, in wheel radii\n(%1: the rim point; below %1 inside the wheel, above %1 outside it):", "dialog.traced_point.label"),
         Number(kRimPointDistance)),
    //: A file type: %1 its kind, %2 the file name's ending (not translated).
    Given(2, QT_TRANSLATE_NOOP3("Rollwheel", "%1 (*.%2)", "file_type")),
    //: A file type of a larger picture: %1 its kind, %2 x %3 its size in
    //: pixels, each picture pixel a block of %4 x %4, %5 the ending.
    Given(5, QT_TRANSLATE_NOOP3("Rollwheel", "%1, %2 x %3, each pixel %4 x %4 (*.%5)", "file_type.whole_blocks")),
    //: A file type: %1 its kind, %2 the ending.
    Given(2, QT_TRANSLATE_NOOP3("Rollwheel", "%1 drawn smooth at a size you choose (*.%2)", "file_type.drawn")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "PNG image", "file_type.png")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "SVG drawing", "file_type.svg")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "GIF animation", "file_type.gif")),
    //: In menu.save.tip.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "a PNG image", "file_type.png.words")),
    //: In menu.save.tip.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "a scalable SVG drawing", "file_type.svg.words")),
    //: %1: an image format's name, e.g. BMP.
    Given(1, QT_TRANSLATE_NOOP3("Rollwheel", "a %1 image", "file_type.image.words")),
    //: Joins two choices, e.g. two formats in menu.save.tip.
    Given(2, QT_TRANSLATE_NOOP3("Rollwheel", "%1 or %2", "choices")),

    // The error box's messages.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Invalid floating point operation", "fault.invalid_operation")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Floating point division by zero", "fault.division_by_zero")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Floating point overflow", "fault.overflow")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Floating point error", "fault.floating_point")),
    //: %1: the field's text as typed.
    Given(1, QT_TRANSLATE_NOOP3("Rollwheel", "'%1' is not a valid floating point value", "fault.not_a_number")),
    //: The pacing timer could not be started.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Not enough timers available", "fault.no_timer")),
    //: A Start clicked during a roll runs inside it; too many such are refused.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Too many animations running inside each other: this Start is not run", "fault.too_deep")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Unknown error", "fault.unknown")),
    //: %1: the file's path; %2: why, e.g. fault.write.no_format.
    Given(2, QT_TRANSLATE_NOOP3("Rollwheel", "Cannot write %1: %2", "fault.write")),
    //: %1: the endings, e.g. ".png, .svg, .bmp".
    Given(1, QT_TRANSLATE_NOOP3("Rollwheel", "its ending names no format this program writes; it writes %1", "fault.write.no_format")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "the file could not be written", "fault.write.failed")),
    //: %1: the part of the GIF being written (fault.gif.*); %2: why.
    Given(2, QT_TRANSLATE_NOOP3("Rollwheel", "GIF %1: %2", "fault.gif")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "header", "fault.gif.header")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "loop", "fault.gif.loop")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "frame", "fault.gif.frame")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "end", "fault.gif.end")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "The picture's colours do not fit a GIF palette", "fault.gif.palette")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "A frame has more colours than a GIF palette holds", "fault.gif.frame_colours")),

    // The picture in words, for screen readers.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Empty white picture. Setting draws the fixed circle and the wheel.", "describe.blank")),
    //: %1, %2: the radii; %3 to %6: the edges of the world window shown.
    Given(6, QT_TRANSLATE_NOOP3("Rollwheel", "Fixed circle of radius %1 in red, centred at 0, 0; wheel of radius %2 in green, inside it, at its start. Shown: x from %3 to %4, y from %5 to %6.", "describe.setting.inside")),
    //: %1, %2: the radii; %3 to %6: the edges of the world window shown.
    Given(6, QT_TRANSLATE_NOOP3("Rollwheel", "Fixed circle of radius %1 in red, centred at 0, 0; wheel of radius %2 in green, outside it, at its start. Shown: x from %3 to %4, y from %5 to %6.", "describe.setting.outside")),
    //: %1: the frame shown; %2: the roll's frames.
    Given(2, QT_TRANSLATE_NOOP3("Rollwheel", "Wheel rolling inside the fixed circle: frame %1 of %2.", "describe.rolling.inside")),
    //: %1: the frame shown; %2: the roll's frames.
    Given(2, QT_TRANSLATE_NOOP3("Rollwheel", "Wheel rolling outside the fixed circle: frame %1 of %2.", "describe.rolling.outside")),
    //: %n: the frames rolled.
    Count(QT_TRANSLATE_N_NOOP3("Rollwheel", "Rolled %n frames and back where it was.", "describe.rolled"),
          "Rolled %n frame and back where it was."),
    //: %n: the most frames a roll until the curve closes shows.
    Count(QT_TRANSLATE_N_NOOP3("Rollwheel", "The curve closes only after more than %n frames: the roll stopped there.", "describe.not_closed"),
          "The curve closes only after more than %n frame: the roll stopped there."),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "The path of the rim point is traced in black.", "describe.trace.rim")),
    //: %1: the distance in wheel radii, a decimal other than 1.
    Given(1, QT_TRANSLATE_NOOP3("Rollwheel", "The path of the point %1 wheel radii from the wheel's centre is traced in black, with a dot on it.", "describe.trace.point")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "This roll is being recorded.", "describe.recording")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "The next roll will be recorded.", "describe.record_next")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Projector view: the picture is drawn smooth from its figures, not pixel for pixel.", "describe.projector")),

    // The SVG drawing's title and description.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Rolling wheel", "svg.title")),
    //: %1 to %4: the world window's edges.
    Given(4, QT_TRANSLATE_NOOP3("Rollwheel", "World window: x from %1 (left edge) to %2 (right edge), y from %3 (bottom edge) to %4 (top edge)", "svg.description")),

    // The page's own texts.
    //: %1: the program's name.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "%1", "page.title"), EntryText("program.name")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "A wheel rolling on a fixed circle, inside or outside it.", "page.description")),
    //: %1: the program's name.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "%1 needs JavaScript switched on.", "page.needs_javascript"), EntryText("program.name")),
    //: %1: the program's name.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "%1 has ended", "page.ended.title"), EntryText("program.name")),
    //: The browser's own keys to reload a page.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Exit ended the program. To start it again, reload this page (F5, or Ctrl+R; on an iPad, pull the page down or tap the reload button).", "page.ended.text")),
    //: The error box's one button.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "OK", "page.ok")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Cancel", "page.cancel")),
    //: %1: menu.name; %2, %3: the keys that open the menu.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "%1 (the %2 key or %3 on the picture)", "page.menu.button.tip"),
         EntryText("menu.name"), EntryText("menu.open.key", 0), EntryText("menu.open.key", 1)),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Save the picture as PNG", "page.menu.save_png")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Downloads the picture as shown, pixel for pixel, as PNG", "page.menu.save_png.tip")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Save the picture as SVG", "page.menu.save_svg")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Downloads the picture as shown as an SVG drawing, for printing at any size", "page.menu.save_svg.tip")),
    Key(QT_TRANSLATE_NOOP3("Rollwheel", "Ctrl+Shift+S", "page.menu.save_svg.key")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Record the next roll", "page.menu.record")),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Downloads every frame of the next Start, as shown, as an animated GIF when it ends", "page.menu.record.tip")),
    //: %1 to %2: the range of the traced point's distance.
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "The distance is a number from %1 to %2.", "page.traced_point.out_of_range"),
         Number(kTracedPointDistanceMin), Number(kTracedPointDistanceMax)),
};
// clang-format on

}  // namespace user_text_entries

inline constexpr const auto &kUserTexts = user_text_entries::kTable;
