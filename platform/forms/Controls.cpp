/*
 * Implements the state and events of the standard controls, from labels and text boxes to lists,
 * scroll bars, timers, toolbars and image lists. A setter called by the program stores the value,
 * notifies through Changed and then fires the control's event where it has one; the state is
 * complete by then, because a handler may read it back or set it again. The User... methods are
 * the entry for what happens on screen: some go through the same setters, others store what the
 * screen already shows and only fire the event. CopyPropertiesFrom serves control arrays: each
 * override calls its base first, then copies its own fields if the source has the right type.
 */
#include "platform/forms/Controls.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Texte.h"
#include "platform/forms/Form.h"

namespace forms {

namespace {

template <class T>
void CopyIfSame(T& target, const Control& source)
{
    if (auto* s = dynamic_cast<const T*>(&source))
        target = *s;
}

int ClampInt(int v, int lo, int hi)
{
    return std::max(lo, std::min(hi, v));
}

} // namespace

// ---- Label ----

void Label::SetCaption(const std::string& caption)
{
    Set(caption_, caption, Aspect::Caption);
}

void Label::CopyPropertiesFrom(const Control& source)
{
    Control::CopyPropertiesFrom(source);
    if (auto* s = dynamic_cast<const Label*>(&source)) {
        caption_ = s->caption_;
        Alignment = s->Alignment;
        AutoSize = s->AutoSize;
        WordWrap = s->WordWrap;
        BackStyle = s->BackStyle;
        BorderStyle = s->BorderStyle;
        UseMnemonic = s->UseMnemonic;
    }
}

// ---- TextBox ----

void TextBox::SetText(const std::string& text)
{
    if (text_ == text)
        return;
    // The old selection may lie beyond the end of the new text, so it goes back to 0 before anyone
    // is told.
    text_ = text;
    selStart_ = 0;
    selLength_ = 0;
    Changed(Aspect::Text);
    Fire(Change);
}

void TextBox::SetSelStart(int start)
{
    // Positions count bytes of text_. Setting the start also drops the selected length, so a
    // caller selecting a range must set the start first and the length second.
    start = ClampInt(start, 0, int(text_.size()));
    if (start == selStart_ && selLength_ == 0)
        return;
    selStart_ = start;
    selLength_ = 0;
    Changed(Aspect::Selection);
}

void TextBox::SetSelLength(int length)
{
    // The selection never runs past the end: with 5 characters and a start of 3, a length of 10
    // becomes 2. SelText and SetSelText rely on this.
    length = ClampInt(length, 0, int(text_.size()) - selStart_);
    if (length == selLength_)
        return;
    selLength_ = length;
    Changed(Aspect::Selection);
}

std::string TextBox::SelText() const
{
    return text_.substr(selStart_, selLength_);
}

// Replaces the selection, or inserts at the caret if nothing is selected, and leaves the caret
// after the new text. Change fires only if the text really differs, so replacing "ab" with "ab"
// moves the caret without an event.
void TextBox::SetSelText(const std::string& text)
{
    std::string before = text_;
    text_.replace(selStart_, selLength_, text);
    selStart_ += int(text.size());
    selLength_ = 0;
    Changed(Aspect::Text);
    if (text_ != before)
        Fire(Change);
}

void TextBox::UserType(int keyAscii)
{
    // The KeyPress handlers run before the Locked test, so they see keys typed in a locked box
    // too. They may replace the character or cancel it with 0.
    keyAscii = UserKeyPress(keyAscii);
    if (keyAscii == 0 || Locked || !Enabled())
        return;
    if (keyAscii == vbKeyBack) {
        // With no selection, backspace selects the character before the caret and then deletes it
        // like any selection. At position 0 there is nothing to select, and the empty replacement
        // fires no Change.
        if (selLength_ == 0 && selStart_ > 0) {
            --selStart_;
            selLength_ = 1;
        }
        SetSelText("");
        return;
    }
    std::string insert;
    if (keyAscii == vbKeyReturn) {
        if (!MultiLine)
            return;
        insert = "\r\n";
    } else if (keyAscii < 32 || keyAscii > 255) {
        return;
    } else {
        insert = std::string(1, char(keyAscii));
    }
    // The selected characters are about to go, so they do not count. With MaxLength 10, a full box
    // and 3 characters selected, one more gives 10 - 3 + 1 = 8 and is accepted. A line break
    // counts as two; a MaxLength of 0 sets no limit.
    if (MaxLength > 0 && int(text_.size()) - selLength_ + int(insert.size()) > MaxLength)
        return;
    SetSelText(insert);
}

// Takes over the text and selection as the screen has them. Changed is not called, so the edit is
// not sent back to the renderer; only the program hears of it, through Change.
void TextBox::UserEdited(const std::string& text, int selStart, int selLength)
{
    bool differs = text != text_;
    text_ = text;
    selStart_ = ClampInt(selStart, 0, int(text_.size()));
    selLength_ = ClampInt(selLength, 0, int(text_.size()) - selStart_);
    if (differs)
        Fire(Change);
}

void TextBox::UserSelect(int selStart, int selLength)
{
    selStart_ = ClampInt(selStart, 0, int(text_.size()));
    selLength_ = ClampInt(selLength, 0, int(text_.size()) - selStart_);
}

void TextBox::CopyPropertiesFrom(const Control& source)
{
    Control::CopyPropertiesFrom(source);
    if (auto* s = dynamic_cast<const TextBox*>(&source)) {
        text_ = s->text_;
        MaxLength = s->MaxLength;
        Locked = s->Locked;
        MultiLine = s->MultiLine;
        ScrollBars = s->ScrollBars;
        Alignment = s->Alignment;
        BorderStyle = s->BorderStyle;
        PasswordChar = s->PasswordChar;
    }
}

// ---- CheckBox ----

void CheckBox::SetCaption(const std::string& caption)
{
    Set(caption_, caption, Aspect::Caption);
}

void CheckBox::SetValue(int value)
{
    // Click fires for a change made by the program as well as by the user, but not when the value
    // stays the same.
    if (Set(value_, value, Aspect::Value))
        Fire(Click);
}

void CheckBox::SetPicture(const platform::Picture& picture)
{
    Set(picture_, picture, Aspect::Picture);
}

// Replaces the base version, which would fire Click itself; here the event comes from SetValue, so
// one click gives one event. Any value other than 1, such as 2, goes to 1.
void CheckBox::UserClick()
{
    if (Enabled())
        SetValue(value_ == 1 ? 0 : 1);
}

void CheckBox::CopyPropertiesFrom(const Control& source)
{
    Control::CopyPropertiesFrom(source);
    if (auto* s = dynamic_cast<const CheckBox*>(&source)) {
        caption_ = s->caption_;
        value_ = s->value_;
        Style = s->Style;
        Alignment = s->Alignment;
        picture_ = s->picture_;
        DownPicture = s->DownPicture;
        DisabledPicture = s->DisabledPicture;
    }
}

// ---- OptionButton ----

void OptionButton::SetCaption(const std::string& caption)
{
    Set(caption_, caption, Aspect::Caption);
}

// Keeps at most one button on within a container: turning one on turns off its neighbours on the
// same form and in the same container. Turning one off selects no other and fires no Click.
void OptionButton::SetValue(bool value)
{
    if (!Set(value_, value, Aspect::Value) || !value)
        return;
    for (Control* c : form().Controls())
        if (c != this && c->kind() == Kind::OptionButton && c->Container() == Container()) {
            auto* other = static_cast<OptionButton*>(c);
            if (other->value_) {
                // Written directly rather than through SetValue, so the neighbour is redrawn but
                // its Click does not fire.
                other->value_ = false;
                other->Changed(Aspect::Value);
            }
        }
    Fire(Click);
}

void OptionButton::UserClick()
{
    if (Enabled())
        SetValue(true);
}

void OptionButton::CopyPropertiesFrom(const Control& source)
{
    Control::CopyPropertiesFrom(source);
    if (auto* s = dynamic_cast<const OptionButton*>(&source)) {
        caption_ = s->caption_;
        Style = s->Style;
        Picture = s->Picture;
    }
}

// ---- CommandButton ----

void CommandButton::SetCaption(const std::string& caption)
{
    Set(caption_, caption, Aspect::Caption);
}

void CommandButton::SetPicture(const platform::Picture& picture)
{
    Set(picture_, picture, Aspect::Picture);
}

void CommandButton::SetValue(bool value)
{
    // A button keeps no value: setting true acts as a click, even when the button is disabled, and
    // false does nothing.
    if (value)
        Fire(Click);
}

void CommandButton::UserClick()
{
    if (Enabled())
        Fire(Click);
}

void CommandButton::CopyPropertiesFrom(const Control& source)
{
    Control::CopyPropertiesFrom(source);
    if (auto* s = dynamic_cast<const CommandButton*>(&source)) {
        caption_ = s->caption_;
        Style = s->Style;
        picture_ = s->picture_;
        DisabledPicture = s->DisabledPicture;
    }
}

// ---- ListControl ----

const std::string& ListControl::List(int index) const
{
    // at() throws std::out_of_range for a bad index, including a negative one, which converts to a
    // huge unsigned value.
    return items_.at(index).Text;
}

void ListControl::SetList(int index, const std::string& text)
{
    items_.at(index).Text = text;
    Changed(Aspect::Items);
}

int ListControl::ItemData(int index) const
{
    return items_.at(index).Data;
}

void ListControl::SetItemData(int index, int data)
{
    items_.at(index).Data = data;
}

void ListControl::SetListIndex(int index)
{
    if (index < -1 || index >= ListCount())
        throw std::out_of_range("Index de liste incorrect : " + std::to_string(index));
    if (index == listIndex_)
        return;
    listIndex_ = index;
    // The derived list brings its text or selection marks into line before the renderer and the
    // Click handler look at them.
    ListIndexChanged();
    Changed(Aspect::Selection);
    Fire(Click);
}

// Index -1 lets the list choose the place: the end, or the sorted position if Sorted is set. An
// explicit index is obeyed even in a sorted list and may equal the count, which appends.
void ListControl::AddItem(const std::string& item, int index)
{
    if (index < -1 || index > ListCount())
        throw std::out_of_range("Index de liste incorrect : " + std::to_string(index));
    if (index == -1) {
        index = ListCount();
        // Walks back from the end past the items greater than the new one, ignoring case. Adding
        // "b" to "A", "B", "C" stops after "B", so equal items keep their order of arrival. This
        // presumes the items are already in order.
        if (Sorted)
            while (index > 0 && vb::CompareNoCase(items_[index - 1].Text, item) > 0)
                --index;
    }
    items_.insert(items_.begin() + index, Item{item});
    newIndex_ = index;
    // The current index follows its item: with item 2 current, an insertion at 1 makes it 3. No
    // Click fires, since the choice itself has not changed.
    if (listIndex_ >= index)
        ++listIndex_;
    Changed(Aspect::Items);
}

void ListControl::RemoveItem(int index)
{
    if (index < 0 || index >= ListCount())
        throw std::out_of_range("Index de liste incorrect : " + std::to_string(index));
    items_.erase(items_.begin() + index);
    // Removing the current item leaves none current; removing one before it moves the index down
    // by one. Neither fires Click.
    if (listIndex_ == index)
        listIndex_ = -1;
    else if (listIndex_ > index)
        --listIndex_;
    Changed(Aspect::Items);
}

void ListControl::Clear()
{
    items_.clear();
    listIndex_ = -1;
    newIndex_ = -1;
    Changed(Aspect::Items);
}

void ListControl::UserSelect(int index)
{
    if (Enabled())
        SetListIndex(index);
}

void ListControl::CopyPropertiesFrom(const Control& source)
{
    Control::CopyPropertiesFrom(source);
    if (auto* s = dynamic_cast<const ListControl*>(&source)) {
        items_ = s->items_;
        listIndex_ = s->listIndex_;
        Sorted = s->Sorted;
    }
}

// ---- ComboBox ----

void ComboBox::SetText(const std::string& text)
{
    if (Set(text_, text, Aspect::Text))
        Fire(Change);
}

void ComboBox::ListIndexChanged()
{
    // The chosen item becomes the text, without a Change event. With index -1 only Style 2 empties
    // the text; other styles keep what was typed.
    text_ = listIndex_ >= 0 ? items_[listIndex_].Text : (Style == 2 ? "" : text_);
}

void ComboBox::UserEdited(const std::string& text)
{
    if (text_ == text)
        return;
    text_ = text;
    Fire(Change);
}

void ComboBox::CopyPropertiesFrom(const Control& source)
{
    ListControl::CopyPropertiesFrom(source);
    if (auto* s = dynamic_cast<const ComboBox*>(&source)) {
        Style = s->Style;
        text_ = s->text_;
    }
}

// ---- ListBox ----

bool ListBox::Selected(int index) const
{
    return items_.at(index).Selected;
}

void ListBox::SetSelected(int index, bool selected)
{
    Item& item = items_.at(index);
    if (item.Selected == selected)
        return;
    item.Selected = selected;
    Changed(Aspect::Selection);
    // With single selection the mark and the current item go together, so SetListIndex finishes
    // the work: it clears the other marks when Style is 0 and fires Click if the index moves. With
    // multiple selection the other marks stay, and Click is fired here.
    if (MultiSelect == 0) {
        SetListIndex(selected ? index : -1);
    } else {
        listIndex_ = index;
        Fire(Click);
    }
}

int ListBox::SelCount() const
{
    return int(std::count_if(items_.begin(), items_.end(), [](const Item& i) { return i.Selected; }));
}

void ListBox::ListIndexChanged()
{
    // Only a plain single-selection list ties its marks to the current item. With another Style or
    // with MultiSelect, the marks are independent of ListIndex and must survive its moves.
    if (MultiSelect == 0 && Style == 0)
        for (int i = 0; i < ListCount(); ++i)
            items_[i].Selected = i == listIndex_;
}

void ListBox::UserToggle(int index)
{
    if (!Enabled())
        return;
    // The mark is changed first, so ItemCheck sees the new state; a Click caused by the change
    // comes before it.
    SetSelected(index, !Selected(index));
    if (Style == 1 && ItemCheck)
        ItemCheck(index);
}

void ListBox::CopyPropertiesFrom(const Control& source)
{
    ListControl::CopyPropertiesFrom(source);
    if (auto* s = dynamic_cast<const ListBox*>(&source)) {
        MultiSelect = s->MultiSelect;
        Style = s->Style;
    }
}

// ---- Frame, Image ----

void Frame::SetCaption(const std::string& caption)
{
    Set(caption_, caption, Aspect::Caption);
}

void Frame::CopyPropertiesFrom(const Control& source)
{
    Control::CopyPropertiesFrom(source);
    if (auto* s = dynamic_cast<const Frame*>(&source)) {
        caption_ = s->caption_;
        BorderStyle = s->BorderStyle;
    }
}

void Image::SetPicture(const platform::Picture& picture)
{
    Set(picture_, picture, Aspect::Picture);
}

void Image::CopyPropertiesFrom(const Control& source)
{
    Control::CopyPropertiesFrom(source);
    if (auto* s = dynamic_cast<const Image*>(&source)) {
        picture_ = s->picture_;
        Stretch = s->Stretch;
        BorderStyle = s->BorderStyle;
    }
}

// ---- Shape, LineShape ----

void Shape::SetShape(int v)
{
    Set(shape_, v, Aspect::Style);
}
void Shape::SetBorderColor(Color v)
{
    Set(borderColor_, v, Aspect::Style);
}
void Shape::SetBorderStyle(int v)
{
    Set(borderStyle_, v, Aspect::Style);
}
void Shape::SetFillColor(Color v)
{
    Set(fillColor_, v, Aspect::Style);
}
void Shape::SetFillStyle(int v)
{
    Set(fillStyle_, v, Aspect::Style);
}
void Shape::SetBackStyle(int v)
{
    Set(backStyle_, v, Aspect::Style);
}
void Shape::SetDrawMode(int v)
{
    Set(drawMode_, v, Aspect::Style);
}

void Shape::CopyPropertiesFrom(const Control& source)
{
    Control::CopyPropertiesFrom(source);
    if (auto* s = dynamic_cast<const Shape*>(&source)) {
        shape_ = s->shape_;
        borderColor_ = s->borderColor_;
        borderStyle_ = s->borderStyle_;
        BorderWidth = s->BorderWidth;
        fillColor_ = s->fillColor_;
        fillStyle_ = s->fillStyle_;
        backStyle_ = s->backStyle_;
        drawMode_ = s->drawMode_;
    }
}

void LineShape::SetPoints(double x1, double y1, double x2, double y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    Move(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
    // Move stays silent if the bounding box is the same, yet the line may have changed: from
    // (0,0)-(10,5) to (0,5)-(10,0) the box is identical but the slope is reversed. This call makes
    // sure the renderer hears of it.
    Changed(Aspect::Geometry);
}

void LineShape::CopyPropertiesFrom(const Control& source)
{
    Control::CopyPropertiesFrom(source);
    if (auto* s = dynamic_cast<const LineShape*>(&source)) {
        x1_ = s->x1_;
        y1_ = s->y1_;
        x2_ = s->x2_;
        y2_ = s->y2_;
        BorderColor = s->BorderColor;
        BorderWidth = s->BorderWidth;
    }
}

// ---- ScrollBar ----

int ScrollBar::Clamp(int value) const
{
    // Min may be greater than Max, for a reversed bar, so the bounds are put in order first. With
    // Min 100 and Max 0, a value of 120 becomes 100.
    return ClampInt(value, std::min(min_, max_), std::max(min_, max_));
}

void ScrollBar::SetValue(int value)
{
    value = Clamp(value);
    if (value == value_)
        return;
    value_ = value;
    Changed(Aspect::Value);
    Fire(Change);
}

void ScrollBar::SetMin(int min)
{
    if (min_ != min) {
        min_ = min;
        Changed(Aspect::Range);
    }
    // Brings the value back into the new range. If value is 80 and Max drops to 50, SetMax makes
    // it 50 in the same way and Change fires; a value still in range causes no event.
    SetValue(value_);
}

void ScrollBar::SetMax(int max)
{
    if (max_ != max) {
        max_ = max;
        Changed(Aspect::Range);
    }
    SetValue(value_);
}

void ScrollBar::SetSmallChange(int v)
{
    Set(small_, v, Aspect::Range);
}

void ScrollBar::SetLargeChange(int v)
{
    Set(large_, v, Aspect::Range);
}

void ScrollBar::UserScroll(int value)
{
    if (!Enabled())
        return;
    // While the thumb is dragged the value follows, but only Scroll fires; Change waits for
    // UserChange.
    value_ = Clamp(value);
    Fire(Scroll);
}

void ScrollBar::UserChange(int value)
{
    if (!Enabled())
        return;
    // Fires Change without comparing values, because UserScroll may already have stored this same
    // value during the drag.
    value_ = Clamp(value);
    Fire(Change);
}

void ScrollBar::CopyPropertiesFrom(const Control& source)
{
    Control::CopyPropertiesFrom(source);
    if (auto* s = dynamic_cast<const ScrollBar*>(&source)) {
        min_ = s->min_;
        max_ = s->max_;
        value_ = s->value_;
        small_ = s->small_;
        large_ = s->large_;
    }
}

// ---- UpDown ----

void UpDown::SetValue(int value)
{
    if (Set(value_, value, Aspect::Value))
        Fire(Change);
}

void UpDown::UserUp()
{
    if (!Enabled())
        return;
    int next = value_ + Increment;
    // With Max 10, Increment 2 and a value of 9, the next step would be 11: it becomes Min with
    // Wrap and 10 without.
    if (next > Max)
        next = Wrap ? Min : Max;
    SetValue(next);
    // Comes after any Change, and also when the value is stuck at the limit and SetValue had
    // nothing to do.
    Fire(UpClick);
}

void UpDown::UserDown()
{
    if (!Enabled())
        return;
    int next = value_ - Increment;
    if (next < Min)
        next = Wrap ? Max : Min;
    SetValue(next);
    Fire(DownClick);
}

void UpDown::CopyPropertiesFrom(const Control& source)
{
    Control::CopyPropertiesFrom(source);
    if (auto* s = dynamic_cast<const UpDown*>(&source)) {
        Min = s->Min;
        Max = s->Max;
        Increment = s->Increment;
        Wrap = s->Wrap;
        value_ = s->value_;
    }
}

// ---- Timer ----

Timer::~Timer()
{
    // The clock's callback holds a pointer to this timer, so it must be stopped before the object
    // goes away.
    if (id_ != 0)
        form().env().clock().StopTimer(id_);
}

void Timer::SetInterval(int ms)
{
    if (interval_ == ms)
        return;
    interval_ = ms;
    // A running clock timer was started with the old interval, so it is stopped here and Update
    // starts another if the conditions still hold.
    if (id_ != 0) {
        form().env().clock().StopTimer(id_);
        id_ = 0;
    }
    Update();
}

void Timer::OnChanged(Aspect what)
{
    if (what == Aspect::Enabled)
        Update();
}

// Brings the clock into line with the control: it runs only while the form is loaded, the timer
// enabled and the interval above 0. A nonzero id_ means a clock timer is running, so repeated
// calls neither start a second one nor stop one twice.
void Timer::Update()
{
    bool run = form().IsLoaded() && Enabled() && interval_ > 0;
    auto& clock = form().env().clock();
    if (run && id_ == 0) {
        id_ = clock.StartTimer(interval_, [this] { Fire(Tick); });
    } else if (!run && id_ != 0) {
        clock.StopTimer(id_);
        id_ = 0;
    }
}

void Timer::CopyPropertiesFrom(const Control& source)
{
    Control::CopyPropertiesFrom(source);
    // id_ is left out on purpose of ownership: each control stops its own clock timer, and a
    // shared id would let one stop the other's.
    if (auto* s = dynamic_cast<const Timer*>(&source))
        interval_ = s->interval_;
}

// ---- RichTextBox ----

void RichTextBox::SetText(const std::string& text)
{
    // Setting the same text still has an effect if there is formatting, because plain text
    // replaces the runs as well.
    if (text_ == text && runs_.empty())
        return;
    text_ = text;
    runs_.clear();
    selStart_ = 0;
    selLength_ = 0;
    Changed(Aspect::Text);
    Fire(Change);
}

void RichTextBox::SetSelStart(int start)
{
    selStart_ = ClampInt(start, 0, int(text_.size()));
    selLength_ = 0;
    Changed(Aspect::Selection);
}

void RichTextBox::SetSelLength(int length)
{
    selLength_ = ClampInt(length, 0, int(text_.size()) - selStart_);
    Changed(Aspect::Selection);
}

std::string RichTextBox::SelText() const
{
    return text_.substr(selStart_, selLength_);
}

void RichTextBox::SetSelText(const std::string& text)
{
    // Start and end delimit the replaced part in the old text; delta is how far everything after
    // it moves. Replacing 2 characters with 5 gives +3.
    int delta = int(text.size()) - selLength_;
    int start = selStart_, end = selStart_ + selLength_;
    text_.replace(selStart_, selLength_, text);
    // Runs after the replaced part move with it; runs over it are cut.
    std::vector<Run> kept;
    for (Run r : runs_) {
        int rEnd = r.Start + r.Length;
        if (rEnd <= start) {
        } else if (r.Start >= end) {
            r.Start += delta;
        } else {
            // A run that ends inside the replaced part is cut at its start; one that goes beyond
            // it stretches or shrinks with it. When 4 to 6 is replaced by 5 characters, a run from
            // 2 to 8 becomes 2 to 11, while a run from 2 to 5 becomes 2 to 4.
            int newEnd = rEnd <= end ? start : rEnd + delta;
            r.Start = std::min(r.Start, start);
            r.Length = newEnd - r.Start;
        }
        // A run that lay wholly inside the replaced part now has length 0 and is dropped.
        if (r.Length > 0)
            kept.push_back(r);
    }
    runs_ = std::move(kept);
    // The inserted text takes the formatting of a run that the insertion point closes.
    selStart_ = start;
    // The new text stays selected, unlike in TextBox, so the SetSel... calls that follow format
    // it.
    selLength_ = int(text.size());
    Changed(Aspect::Text);
    Fire(Change);
}

template <class F>
void RichTextBox::Format(F apply)
{
    if (selLength_ <= 0)
        return;
    Run run;
    run.Start = selStart_;
    run.Length = selLength_;
    // Start from the formatting already on the first character, so that properties add up.
    for (const Run& r : runs_)
        if (r.Start <= selStart_ && selStart_ < r.Start + r.Length)
            run = Run{selStart_, selLength_, r.Bold, r.Italic, r.Underline, r.Couleur, r.FontName,
                      r.FontSize};
    // The loop does not stop at the first match, so the latest run over the first character
    // supplies the base. If 0 to 10 is bold and 2 to 5 is then made italic, the new run is both.
    // It is added after the older ones, which stay in place, so runs may overlap and their order
    // matters.
    apply(run);
    runs_.push_back(run);
    Changed(Aspect::Text);
}

void RichTextBox::SetSelBold(bool bold)
{
    Format([&](Run& r) { r.Bold = bold; });
}
void RichTextBox::SetSelItalic(bool italic)
{
    Format([&](Run& r) { r.Italic = italic; });
}
void RichTextBox::SetSelUnderline(bool underline)
{
    Format([&](Run& r) { r.Underline = underline; });
}
void RichTextBox::SetSelColor(Color c)
{
    Format([&](Run& r) { r.Couleur = c; });
}
void RichTextBox::SetSelFontName(const std::string& name)
{
    Format([&](Run& r) { r.FontName = name; });
}
void RichTextBox::SetSelFontSize(double size)
{
    Format([&](Run& r) { r.FontSize = size; });
}

void RichTextBox::UserEdited(const std::string& text, int selStart)
{
    if (text == text_)
        return;
    text_ = text;
    // Runs are positions in the old text and would fall on the wrong characters, so an edit made
    // on screen drops them all.
    runs_.clear();
    selStart_ = ClampInt(selStart, 0, int(text_.size()));
    selLength_ = 0;
    Fire(Change);
}

void RichTextBox::UserSelect(int selStart, int selLength)
{
    selStart_ = ClampInt(selStart, 0, int(text_.size()));
    selLength_ = ClampInt(selLength, 0, int(text_.size()) - selStart_);
    Fire(SelChange);
}

void RichTextBox::CopyPropertiesFrom(const Control& source)
{
    Control::CopyPropertiesFrom(source);
    if (auto* s = dynamic_cast<const RichTextBox*>(&source)) {
        text_ = s->text_;
        runs_ = s->runs_;
        Locked = s->Locked;
        MultiLine = s->MultiLine;
        ScrollBars = s->ScrollBars;
    }
}

// ---- Toolbar ----

Toolbar::Button& Toolbar::AddButton(const std::string& key, int image)
{
    Button b;
    b.Key = key;
    b.Image = image;
    buttons_.push_back(b);
    Changed(Aspect::Buttons);
    // The reference points into a vector, so it is good only until the next button or separator is
    // added.
    return buttons_.back();
}

void Toolbar::AddSeparator()
{
    Button b;
    b.Separator = true;
    buttons_.push_back(b);
    Changed(Aspect::Buttons);
}

// Returns null for an unknown key, which the callers take as nothing to do. Separators are passed
// over, so an empty key cannot find one.
Toolbar::Button* Toolbar::Find(const std::string& key)
{
    for (Button& b : buttons_)
        if (!b.Separator && b.Key == key)
            return &b;
    return nullptr;
}

void Toolbar::SetButtonEnabled(const std::string& key, bool enabled)
{
    Button* b = Find(key);
    if (!b || b->Enabled == enabled)
        return;
    b->Enabled = enabled;
    Changed(Aspect::Buttons);
}

void Toolbar::SetButtonToolTip(const std::string& key, const std::string& text)
{
    Button* b = Find(key);
    if (!b || b->ToolTipText == text)
        return;
    b->ToolTipText = text;
    Changed(Aspect::Buttons);
}

void Toolbar::UserButtonClick(const std::string& key)
{
    Button* b = Find(key);
    // Both the button and the whole toolbar must be enabled for a click to count.
    if (!b || !b->Enabled || !b->Visible || !Enabled())
        return;
    if (ButtonClick)
        ButtonClick(*b);
}

// ---- DirListBox, DriveListBox ----

bool DirListBox::SetPath(const std::string& path)
{
    auto& fs = form().env().fs();
    auto entries = fs.List(path, "*");
    // A folder that cannot be listed leaves the path, the subfolders and the selection as they
    // were.
    if (!entries.ok())
        return false;
    std::vector<std::string> subfolders;
    for (const auto& e : *entries)
        if (e.IsDirectory && !e.IsLink)
            subfolders.push_back(platform::JoinPath(path, e.Name));
    std::sort(subfolders.begin(), subfolders.end(),
              [](const std::string& a, const std::string& b) { return vb::CompareNoCase(a, b) < 0; });
    // One trailing slash is removed, so "/home/" and "/home" count as the same folder, while "/"
    // stays whole. This has to come before subfolders_ is replaced: UserOpen passes one of its
    // elements as path, and the reference does not survive the move.
    std::string normalised = path.size() > 1 && path.back() == '/' ? path.substr(0, path.size() - 1)
                                                                   : path;
    bool differs = normalised != path_;
    path_ = normalised;
    subfolders_ = std::move(subfolders);
    ListIndex = -1;
    // Sent even when the path is the same, since the contents may have changed; Change fires only
    // for another folder.
    Changed(Aspect::Items);
    if (differs)
        Fire(Change);
    return true;
}

void DirListBox::UserOpen(int index)
{
    if (Enabled() && index >= 0 && index < ListCount())
        SetPath(subfolders_[index]);
}

void DirListBox::UserUp()
{
    if (Enabled() && path_ != "/")
        SetPath(platform::FolderOf(path_));
}

std::string DriveListBox::DriveOf(const std::vector<std::string>& drives, const std::string& path)
{
    std::string best = "/";
    for (const std::string& d : drives) {
        // The prefix must end at a folder boundary: "/media/usb" holds "/media/usb/a" but not
        // "/media/usb2". The longest match wins, and "/" is the answer when nothing else fits.
        bool prefix = path == d || (path.rfind(d, 0) == 0 && (d.back() == '/' || path[d.size()] == '/'));
        if (prefix && d.size() > best.size())
            best = d;
    }
    return best;
}

std::vector<std::string> DriveListBox::List() const
{
    return form().env().fs().Drives();
}

void DriveListBox::SetDrive(const std::string& path)
{
    // Any path will do, not only a drive's root: it is reduced to the drive that holds it, so
    // moving within one drive fires nothing.
    std::string drive = DriveOf(List(), path);
    if (drive == drive_)
        return;
    drive_ = drive;
    Changed(Aspect::Value);
    Fire(Change);
}

void DriveListBox::UserSelect(const std::string& drive)
{
    if (Enabled())
        SetDrive(drive);
}

} // namespace forms

namespace forms {

bool ListControl::ItemSelected(int index) const
{
    // A combo box shows its choice through the current index alone and answers false for a bad
    // index; the other lists read the item's own mark and throw.
    if (kind() == Kind::ComboBox)
        return index == listIndex_ && index >= 0 && index < ListCount();
    return items_.at(size_t(index)).Selected;
}

// ---- Slider ----

Slider::Slider(Form& form, std::string name) : ScrollBar(form, std::move(name), Kind::Slider)
{
    // The base part is already built and registered, so the ordinary setters can be used to give
    // the slider its own range and step.
    SetMax(10);
    SetLargeChange(5);
}

void Slider::SetTickFrequency(int v)
{
    Set(tickFrequency_, v, Aspect::Range);
}

void Slider::SetText(const std::string& text)
{
    Set(text_, text, Aspect::Text);
}

void Slider::CopyPropertiesFrom(const Control& source)
{
    ScrollBar::CopyPropertiesFrom(source);
    if (auto* s = dynamic_cast<const Slider*>(&source)) {
        tickFrequency_ = s->tickFrequency_;
        TickStyle = s->TickStyle;
        Orientation = s->Orientation;
        text_ = s->text_;
    }
}

// ---- ImageList ----

const ImageList::ListImage& ImageList::Add(int index, const std::string& key,
                                           const platform::Picture& picture)
{
    // Only keys that are not empty have to be unique; several images may go without one.
    if (!key.empty() && Find(key))
        throw std::invalid_argument("La clé n'est pas unique dans la collection : " + key);
    // Positions count from 1, and 0 or less means the end. With 3 images, index 2 inserts at
    // offset 1, while index 9 is cut to offset 3 and appends.
    size_t at = index <= 0 ? images_.size() : std::min(size_t(index - 1), images_.size());
    images_.insert(images_.begin() + std::ptrdiff_t(at), ListImage{key, picture, 0});
    // Every Index is rewritten so that it matches the position after the insertion. The vector may
    // have moved, so references and pointers obtained earlier are no longer good.
    for (size_t i = 0; i < images_.size(); ++i)
        images_[i].Index = int(i) + 1;
    Changed(Aspect::Items);
    return images_[at];
}

void ImageList::Remove(const std::string& key)
{
    auto it = std::find_if(images_.begin(), images_.end(),
                           [&](const ListImage& i) { return i.Key == key; });
    if (it == images_.end())
        throw std::out_of_range("L'élément est introuvable : " + key);
    images_.erase(it);
    for (size_t i = 0; i < images_.size(); ++i)
        images_[i].Index = int(i) + 1;
    Changed(Aspect::Items);
}

void ImageList::Clear()
{
    images_.clear();
    Changed(Aspect::Items);
}

const ImageList::ListImage* ImageList::Find(const std::string& key) const
{
    for (const ListImage& i : images_)
        if (i.Key == key)
            return &i;
    return nullptr;
}

const ImageList::ListImage& ImageList::Item(int index) const
{
    if (index < 1 || index > Count())
        throw std::out_of_range("Indice hors limites");
    return images_[size_t(index - 1)];
}

const ImageList::ListImage& ImageList::Item(const std::string& key) const
{
    if (const ListImage* i = Find(key))
        return *i;
    throw std::out_of_range("L'élément est introuvable : " + key);
}

platform::Picture ImageList::PictureOf(const std::string& key) const
{
    // An empty key means no picture, even if the list has images without a key. An unknown key
    // also gives an empty picture, where Item would throw.
    const ListImage* i = key.empty() ? nullptr : Find(key);
    return i ? i->Picture : platform::Picture{};
}

} // namespace forms
