#pragma once
// The control kinds the windows are made of.
#include <functional>
#include <string>
#include <vector>

#include "platform/Printer.h"
#include "platform/forms/Control.h"

namespace forms {

class Label : public Control {
public:
    Label(Form& form, std::string name) : Control(form, std::move(name), Kind::Label) {}
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    Property<int> Alignment{*this, Aspect::Style, 0};  // 0 left, 1 right, 2 centre
    bool AutoSize = false;
    bool WordWrap = false;
    int BackStyle = 1;                                   // 0 transparent, 1 opaque
    Property<int> BorderStyle{*this, Aspect::Style, 0};  // 0 none, 1 fixed single
    bool UseMnemonic = true;
    void CopyPropertiesFrom(const Control& source) override;

private:
    std::string caption_;
};

class TextBox : public Control {
public:
    TextBox(Form& form, std::string name) : Control(form, std::move(name), Kind::TextBox)
    {
        SetBackColor(platform::vbWindowBackground);
    }
    const std::string& Text() const { return text_; }
    // Fires Change when the text differs; the caret goes to the start, as on the platform.
    void SetText(const std::string& text);
    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }
    void SetSelStart(int start);
    void SetSelLength(int length);
    std::string SelText() const;
    void SetSelText(const std::string& text);  // replaces the selection, fires Change
    Property<int> MaxLength{*this, Aspect::Style, 0};  // 0: no limit
    Property<bool> Locked{*this, Aspect::Style, false};
    bool MultiLine = false;
    int ScrollBars = 0;
    Property<int> Alignment{*this, Aspect::Style, 0};
    Property<int> BorderStyle{*this, Aspect::Style, 1};
    std::string PasswordChar;

    std::function<void()> Change;
    std::function<void(int& cancel)> Validate;

    // The user typed a character: KeyPress first (0 cancels), then the box edits.
    void UserType(int keyAscii);
    // The platform's own editing changed the text (paste, delete, backspace…): Change.
    void UserEdited(const std::string& text, int selStart, int selLength = 0);
    void UserSelect(int selStart, int selLength);
    void CopyPropertiesFrom(const Control& source) override;

private:
    std::string text_;
    int selStart_ = 0, selLength_ = 0;
};

class CheckBox : public Control {
public:
    CheckBox(Form& form, std::string name) : Control(form, std::move(name), Kind::CheckBox) {}
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    int Value() const { return value_; }
    // 0 unticked, 1 ticked, 2 grey; fires Click at once when the value differs.
    void SetValue(int value);
    int Style = 0;  // 1: drawn as a push button, pressed while ticked
    int Alignment = 0;
    const platform::Picture& Picture() const { return picture_; }
    void SetPicture(const platform::Picture& picture);
    platform::Picture DownPicture, DisabledPicture;
    // A click toggles between 0 and 1, then fires Click.
    void UserClick() override;
    void CopyPropertiesFrom(const Control& source) override;

private:
    std::string caption_;
    int value_ = 0;
    platform::Picture picture_;
};

class OptionButton : public Control {
public:
    OptionButton(Form& form, std::string name)
        : Control(form, std::move(name), Kind::OptionButton) {}
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Value() const { return value_; }
    // Setting true clears the other option buttons of the same container and fires Click.
    void SetValue(bool value);
    int Style = 0;
    platform::Picture Picture;
    void UserClick() override;
    void CopyPropertiesFrom(const Control& source) override;

private:
    std::string caption_;
    bool value_ = false;
};

class CommandButton : public Control {
public:
    CommandButton(Form& form, std::string name)
        : Control(form, std::move(name), Kind::CommandButton) {}
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    Property<bool> Default{*this, Aspect::Style, false};  // answers Enter
    Property<bool> Cancel{*this, Aspect::Style, false};   // answers Escape
    int Style = 0;         // 1: graphical, shows Picture
    const platform::Picture& Picture() const { return picture_; }
    void SetPicture(const platform::Picture& picture);
    platform::Picture DisabledPicture;
    // Setting Value to true clicks the button.
    void SetValue(bool value);
    void UserClick() override;
    void CopyPropertiesFrom(const Control& source) override;

private:
    std::string caption_;
    platform::Picture picture_;
};

// What code reads of any list, a list box's or a list view's (indices from 0).
class ItemsReader {
public:
    virtual ~ItemsReader() = default;
    virtual int ItemCount() const = 0;
    virtual std::string ItemText(int index) const = 0;
    virtual bool ItemSelected(int index) const = 0;
};

// The list part shared by combo boxes and list boxes.
class ListControl : public Control, public ItemsReader {
public:
    int ItemCount() const override { return ListCount(); }
    std::string ItemText(int index) const override { return List(index); }
    bool ItemSelected(int index) const override;
    int ListCount() const { return int(items_.size()); }
    const std::string& List(int index) const;
    void SetList(int index, const std::string& text);
    int ItemData(int index) const;
    void SetItemData(int index, int data);
    int ListIndex() const { return listIndex_; }
    // Fires Click when the index differs (-1 for none).
    void SetListIndex(int index);
    void AddItem(const std::string& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int NewIndex() const { return newIndex_; }
    bool Sorted = false;
    Property<int> TopIndex{*this, Aspect::Style, 0};  // the first item shown

    // The user picked an item: ListIndex, then Click.
    void UserSelect(int index);

    void CopyPropertiesFrom(const Control& source) override;

protected:
    ListControl(Form& form, std::string name, Kind kind) : Control(form, std::move(name), kind) {}
    virtual void ListIndexChanged() {}
    struct Item {
        std::string Text;
        int Data = 0;
        bool Selected = false;
    };
    std::vector<Item> items_;
    int listIndex_ = -1;
    int newIndex_ = -1;
};

class ComboBox : public ListControl {
public:
    ComboBox(Form& form, std::string name) : ListControl(form, std::move(name), Kind::ComboBox)
    {
        SetBackColor(platform::vbWindowBackground);
    }
    int Style = 0;  // 0 drop-down combo, 1 simple, 2 drop-down list
    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);  // fires Change when it differs
    std::function<void()> Change, DropDown;
    void UserEdited(const std::string& text);
    void CopyPropertiesFrom(const Control& source) override;

protected:
    void ListIndexChanged() override;

private:
    std::string text_;
};

class ListBox : public ListControl {
public:
    ListBox(Form& form, std::string name) : ListControl(form, std::move(name), Kind::ListBox)
    {
        SetBackColor(platform::vbWindowBackground);
    }
    Property<int> MultiSelect{*this, Aspect::Style, 0};  // 0 one, 1 simple, 2 extended
    int Style = 0;        // 1: a check box per item
    bool Selected(int index) const;
    void SetSelected(int index, bool selected);
    int SelCount() const;
    std::function<void(int item)> ItemCheck;
    void UserToggle(int index);  // multi-select or check box lists
    void CopyPropertiesFrom(const Control& source) override;

protected:
    void ListIndexChanged() override;
};

class Frame : public Control {
public:
    Frame(Form& form, std::string name) : Control(form, std::move(name), Kind::Frame) {}
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    Property<int> BorderStyle{*this, Aspect::Style, 1};
    void CopyPropertiesFrom(const Control& source) override;

private:
    std::string caption_;
};

class Image : public Control {
public:
    Image(Form& form, std::string name) : Control(form, std::move(name), Kind::Image) {}
    const platform::Picture& Picture() const { return picture_; }
    void SetPicture(const platform::Picture& picture);
    bool Stretch = false;
    Property<int> BorderStyle{*this, Aspect::Style, 0};
    bool HasToolTip() const override { return true; }
    void CopyPropertiesFrom(const Control& source) override;

private:
    platform::Picture picture_;
};

// Shapes of a Shape control.
constexpr int vbShapeRectangle = 0;
constexpr int vbShapeSquare = 1;
constexpr int vbShapeOval = 2;
constexpr int vbShapeCircle = 3;
constexpr int vbShapeRoundedRectangle = 4;
constexpr int vbShapeRoundedSquare = 5;
constexpr int vbFSSolid = 0;
constexpr int vbFSTransparent = 1;

class Shape : public Control {
public:
    Shape(Form& form, std::string name) : Control(form, std::move(name), Kind::Shape) {}
    int ShapeKind() const { return shape_; }
    void SetShape(int shape);
    Color BorderColor() const { return borderColor_; }
    void SetBorderColor(Color c);
    int BorderStyle() const { return borderStyle_; }  // 0 none, 1 solid …
    void SetBorderStyle(int style);
    int BorderWidth = 1;
    Color FillColor() const { return fillColor_; }
    void SetFillColor(Color c);
    int FillStyle() const { return fillStyle_; }
    void SetFillStyle(int style);
    int BackStyle() const { return backStyle_; }  // 0 transparent, 1 opaque
    void SetBackStyle(int style);
    int DrawMode() const { return drawMode_; }
    void SetDrawMode(int mode);
    bool HasToolTip() const override { return false; }
    bool CanFocus() const override { return false; }
    void CopyPropertiesFrom(const Control& source) override;

private:
    int shape_ = vbShapeRectangle;
    Color borderColor_ = platform::vbWindowText;
    int borderStyle_ = 1;
    Color fillColor_ = platform::vbBlack;
    int fillStyle_ = vbFSTransparent;
    int backStyle_ = 0;
    int drawMode_ = platform::vbCopyPen;
};

// The line control: X1, Y1 to X2, Y2 in twips.
class LineShape : public Control {
public:
    LineShape(Form& form, std::string name) : Control(form, std::move(name), Kind::LineShape) {}
    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }
    void SetPoints(double x1, double y1, double x2, double y2);
    Color BorderColor = platform::vbWindowText;
    int BorderWidth = 1;
    bool HasToolTip() const override { return false; }
    bool CanFocus() const override { return false; }
    void CopyPropertiesFrom(const Control& source) override;

private:
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

class ScrollBar : public Control {
public:
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Value() const { return value_; }
    // Clamped to the range; fires Change when the value differs.
    void SetValue(int value);
    // A range that no longer holds the value brings the value inside it through Change.
    void SetMin(int min);
    void SetMax(int max);
    int SmallChange() const { return small_; }
    int LargeChange() const { return large_; }
    void SetSmallChange(int v);
    void SetLargeChange(int v);
    std::function<void()> Change, Scroll;

    // The thumb is dragged: Value follows, Scroll fires; released: Change.
    void UserScroll(int value);
    void UserChange(int value);
    void CopyPropertiesFrom(const Control& source) override;

protected:
    ScrollBar(Form& form, std::string name, Kind kind) : Control(form, std::move(name), kind) {}

private:
    int Clamp(int value) const;
    int min_ = 0, max_ = 32767, value_ = 0, small_ = 1, large_ = 1;
};

// The slider: a range like a scroll bar's, ticks, and a text shown beside the thumb while it is
// dragged.
class Slider : public ScrollBar {
public:
    Slider(Form& form, std::string name);
    int TickFrequency() const { return tickFrequency_; }
    void SetTickFrequency(int v);
    int TickStyle = 0;    // 0 below or right, 1 above or left, 2 both, 3 none
    int Orientation = 0;  // 0 horizontal, 1 vertical
    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);  // the drag text
    void CopyPropertiesFrom(const Control& source) override;

private:
    int tickFrequency_ = 1;
    std::string text_;
};

class HScrollBar : public ScrollBar {
public:
    HScrollBar(Form& form, std::string name) : ScrollBar(form, std::move(name), Kind::HScrollBar) {}
};
class VScrollBar : public ScrollBar {
public:
    VScrollBar(Form& form, std::string name) : ScrollBar(form, std::move(name), Kind::VScrollBar) {}
};

// The up-down spinner: its arrows fire UpClick and DownClick.
class UpDown : public Control {
public:
    UpDown(Form& form, std::string name) : Control(form, std::move(name), Kind::UpDown) {}
    int Min = 0, Max = 10, Increment = 1;
    bool Wrap = false;
    int Value() const { return value_; }
    void SetValue(int value);  // fires Change when it differs
    std::function<void()> UpClick, DownClick, Change;
    void UserUp();
    void UserDown();
    void CopyPropertiesFrom(const Control& source) override;

private:
    int value_ = 0;
};

class Timer : public Control {
public:
    Timer(Form& form, std::string name) : Control(form, std::move(name), Kind::Timer) {}
    ~Timer() override;
    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool TimerEnabled() const { return Enabled(); }
    std::function<void()> Tick;  // the Timer event
    bool HasToolTip() const override { return false; }
    bool CanFocus() const override { return false; }
    // Ticks only while the form is loaded, the timer enabled and its interval above 0.
    void Update();
    void CopyPropertiesFrom(const Control& source) override;

protected:
    void OnChanged(Aspect what) override;

private:
    int interval_ = 0;
    int id_ = 0;
};

// Rich text: the text and runs of formatting set through the Sel… properties.
class RichTextBox : public Control {
public:
    RichTextBox(Form& form, std::string name) : Control(form, std::move(name), Kind::RichTextBox)
    {
        SetBackColor(platform::vbWindowBackground);
    }
    struct Run {
        int Start = 0, Length = 0;
        bool Bold = false, Italic = false, Underline = false;
        Color Couleur = platform::vbWindowText;
        std::string FontName;
        double FontSize = 0;
        bool operator==(const Run&) const = default;
    };
    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);  // drops the formatting, fires Change
    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }
    void SetSelStart(int start);
    void SetSelLength(int length);
    std::string SelText() const;
    void SetSelText(const std::string& text);
    void SetSelBold(bool bold);
    void SetSelItalic(bool italic);
    void SetSelUnderline(bool underline);
    void SetSelColor(Color c);
    void SetSelFontName(const std::string& name);
    void SetSelFontSize(double size);
    const std::vector<Run>& Runs() const { return runs_; }
    // Prints the selection, or the whole text when nothing is selected, in the box's font:
    // one document, lines broken between words to the printable width.
    platform::Status SelPrint(platform::Printer& printer, const platform::PrinterSettings& settings,
                              const std::string& title = "");
    Property<bool> Locked{*this, Aspect::Style, false};
    bool MultiLine = true;
    int ScrollBars = 3;
    std::function<void()> Change, SelChange;
    void UserEdited(const std::string& text, int selStart);
    void UserSelect(int selStart, int selLength);
    void CopyPropertiesFrom(const Control& source) override;

private:
    template <class F> void Format(F apply);
    std::string text_;
    int selStart_ = 0, selLength_ = 0;
    std::vector<Run> runs_;
};

// The toolbar: keys with a name (Key), a tooltip, an enabled state and a picture.
class Toolbar : public Control {
public:
    Toolbar(Form& form, std::string name) : Control(form, std::move(name), Kind::Toolbar) {}
    struct Button {
        std::string Key;
        std::string ToolTipText;
        std::string Caption;
        bool Enabled = true;
        bool Visible = true;
        bool Separator = false;
        int Image = -1;  // index in the picture lists
        bool operator==(const Button&) const = default;
    };
    Button& AddButton(const std::string& key, int image = -1);
    void AddSeparator();
    int ButtonCount() const { return int(buttons_.size()); }
    Button& Buttons(int index) { return buttons_.at(index); }
    const Button& Buttons(int index) const { return buttons_.at(index); }
    Button* Find(const std::string& key);
    const std::vector<Button>& AllButtons() const { return buttons_; }
    void SetButtonEnabled(const std::string& key, bool enabled);
    void SetButtonToolTip(const std::string& key, const std::string& text);
    void ButtonsChanged() { Changed(Aspect::Buttons); }
    // Pictures of the keys up, pressed and disabled (the image lists).
    std::vector<platform::Picture> UpImages, DownImages, DisabledImages;
    bool ShowTips = true;
    int Align = 1;  // top
    std::function<void(Button& button)> ButtonClick;
    void UserButtonClick(const std::string& key);
    bool HasToolTip() const override { return true; }
    bool CanFocus() const override { return false; }

private:
    std::vector<Button> buttons_;
};

// The folder list of the folder dialog: the sub-folders of Path.
class DirListBox : public Control {
public:
    DirListBox(Form& form, std::string name) : Control(form, std::move(name), Kind::DirListBox)
    {
        SetBackColor(platform::vbWindowBackground);
    }
    const std::string& Path() const { return path_; }
    // Goes to that folder and lists its sub-folders; fires Change when the path differs.
    // Returns false (and changes nothing) when the folder can't be listed.
    bool SetPath(const std::string& path);
    int ListCount() const { return int(subfolders_.size()); }
    const std::string& List(int index) const { return subfolders_.at(index); }  // full paths
    int ListIndex = -1;
    std::function<void()> Change;
    void UserOpen(int index);  // a double click on a sub-folder
    void UserUp();             // to the parent folder

private:
    std::string path_;
    std::vector<std::string> subfolders_;
};

// The drive list: the machine's mount points.
class DriveListBox : public Control {
public:
    DriveListBox(Form& form, std::string name)
        : Control(form, std::move(name), Kind::DriveListBox)
    {
        SetBackColor(platform::vbWindowBackground);
    }
    const std::string& Drive() const { return drive_; }
    // Takes the mount point holding the path; fires Change when the drive differs.
    void SetDrive(const std::string& path);
    std::vector<std::string> List() const;
    std::function<void()> Change;
    void UserSelect(const std::string& drive);
    // The mount point that holds a path (the longest one that prefixes it).
    static std::string DriveOf(const std::vector<std::string>& drives, const std::string& path);

private:
    std::string drive_;
};

// Pictures under a key, from 1 in the order they were added; no widget.
class ImageList : public Control {
public:
    ImageList(Form& form, std::string name) : Control(form, std::move(name), Kind::ImageList) {}
    struct ListImage {
        std::string Key;
        platform::Picture Picture;
        int Index = 0;  // from 1
    };
    // index 0 appends. Throws std::invalid_argument when the key is already used.
    const ListImage& Add(int index, const std::string& key, const platform::Picture& picture);
    const ListImage& Add(const std::string& key, const platform::Picture& picture)
    {
        return Add(0, key, picture);
    }
    void Remove(const std::string& key);
    void Clear();
    int Count() const { return int(images_.size()); }
    const ListImage* Find(const std::string& key) const;  // nullptr when none
    const ListImage& Item(int index) const;              // from 1; throws std::out_of_range
    const ListImage& Item(const std::string& key) const;
    // The picture of a key, an empty one when there is none.
    platform::Picture PictureOf(const std::string& key) const;
    int ImageWidth = 16, ImageHeight = 16;  // pixels
    bool HasToolTip() const override { return false; }
    bool CanFocus() const override { return false; }

private:
    std::vector<ListImage> images_;
};

} // namespace forms
