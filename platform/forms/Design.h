// Design values of windows and controls: what a window is built from every time it is loaded.
// The four windows keep theirs as tables of these rows. Places and sizes are in twips.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

struct Font {
    std::string name;
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool operator==(const Font&) const = default;
};

// The run time's font for a control that has none of its own.
inline const Font kDefaultFont{"MS Sans Serif", 8.25, false, false};

enum class Kind {
    Label,
    Frame,
    CheckBox,
    OptionButton,
    CommandButton,
    PictureBox,
    Image,
    ListBox,
    DriveListBox,
    DirListBox,
    FileListBox,
    Menu,
};

enum class Alignment { Left, Right, Center };

enum class BorderStyle { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3 };

// One control. `container` names the frame that holds it ("" = the window); for a menu item it
// names the parent menu ("" = the menu bar). Rows stand in stacking order, bottom first; menus in
// menu order.
struct ControlDesign {
    Kind kind = Kind::Label;
    std::string name;
    std::string container;
    double left = 0, top = 0, width = 0, height = 0;
    std::string caption;
    std::optional<Font> font;            // nullopt: the run time's default font
    std::optional<Rgb> backColor;        // nullopt: the run time's default
    bool transparent = false;            // labels: the container shows through
    Alignment alignment = Alignment::Left;
    bool autoSize = false;
    BorderStyle border = BorderStyle::None;
    bool wordWrap = false;
    bool visible = true;
    std::string picture;                 // resource file name, "" for none
    bool sorted = false;                 // list box
    int multiSelect = 0;                 // list box: 0 none, 1 simple
    bool hiddenFiles = false;            // file list
    bool systemFiles = false;            // file list
    int value = 0;                       // check box 0/1; option button 1 = chosen
    int tabIndex = -1;                   // focus order, -1 when the control never takes the focus
};

struct FormDesign {
    std::string name;
    std::string caption;
    double clientWidth = 0, clientHeight = 0;
    double left = 0, top = 0;
    BorderStyle border = BorderStyle::FixedDialog;
    bool controlBox = true;
    bool minButton = false;
    bool maxButton = false;
    bool showInTaskbar = false;
    std::optional<Rgb> backColor;
    std::string picture;
    std::string icon;
    std::vector<ControlDesign> controls;
};

constexpr double kTwipsPerPixel = 15.0;

// Frame metrics of the classic look, in twips: what a window adds around its client area.
struct FrameMetrics {
    static constexpr double kDialogBorder = 3 * kTwipsPerPixel;
    static constexpr double kCaption = 18 * kTwipsPerPixel;
    static constexpr double kMenuBar = 19 * kTwipsPerPixel;
};

}  // namespace platform
