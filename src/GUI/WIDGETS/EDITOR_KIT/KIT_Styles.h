#ifndef KIT_STYLES_H
#define KIT_STYLES_H

// The style sheets the editors draw with. Every editor takes its look from
// here, so all of them look alike and no editor holds a copy of a literal.

namespace KitStyle
{
// The editor's title line.
inline constexpr const char TITLE[] = "QLabel {color: #FFFFFF; font-family: 'Open Sans'; font-style: normal; "
                                      "font-weight: 300; font-size: 24px; "
                                      "line-height: 32px; padding: 0px 8px;}";
// A framed group of controls.
inline constexpr const char FRAMED_GROUP[] =
    "QFrame {background: #283239; border-radius: 4px; padding: 8px;}";
// The label over a group.
inline constexpr const char SECTION_LABEL[] = "QLabel {color: #FFFFFF; font-family: 'Open Sans'; font-style: "
                                              "normal; font-weight: 400; font-size: 16px; "
                                              "line-height: 22px; border-bottom: 1px solid #323F48;}";
// The same label with the lighter rule of the standard timing editor.
inline constexpr const char SECTION_LABEL_LIGHT_RULE[] =
    "QLabel {color: #FFFFFF; font-family: 'Open Sans'; font-style: normal; font-weight: 400; font-size: "
    "16px; "
    "line-height: 22px; border-bottom: 1px solid #49535B;}";
// A label under a section label.
inline constexpr const char SUB_SECTION_LABEL[] = "QLabel {color: #FFFFFF; font-family: 'Open Sans'; "
                                                  "font-style: normal; font-weight: 600; font-size: 14px; "
                                                  "line-height: 18px; border-bottom: 1px solid #323F48;}";
// An icon-only tool button without a frame (row delete buttons).
inline constexpr const char FLAT_TOOL_BUTTON[] =
    "QToolButton {background-color: transparent; border-style: none;}";
// The checkable "+" and "-" sync polarity buttons of the timing pages.
inline constexpr const char POLARITY_BUTTON[] =
    "QPushButton {color: #E6FFFFFF; padding: 6px; background-color: #26000000; border-radius: 4px; "
    "border: 1px solid #26000000;} "
    "QPushButton:hover {background-color: #4D000000; border: 1px solid #4D000000;} "
    "QPushButton:focus {background-color: #4D000000; border: 1px solid #2185D0;} "
    "QPushButton:checked {color: #E6FFFFFF; padding: 6px; background-color: #2185D0; border-radius: 4px;} "
    "QPushButton:checked:hover {background-color: #54C8FF;} "
    "QPushButton:checked:focus {background-color: #2493E6; border: 1px solid #FFFFFF;}";
} // namespace KitStyle

#endif // KIT_STYLES_H
