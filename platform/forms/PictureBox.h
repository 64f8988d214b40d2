#pragma once
// A picture box: a container and a drawing surface (see Surface).
#include <functional>
#include <string>

#include "platform/Drawing.h"
#include "platform/forms/Control.h"
#include "platform/forms/Surface.h"

namespace forms {

class PictureBox : public Control, public Surface {
public:
    PictureBox(Form& form, std::string name);

    void SetWidth(double v) override;
    void SetHeight(double v) override;

    Property<int> BorderStyle{*this, Aspect::Style, 1};
    bool AutoSize = false;

    const platform::Picture& Picture() const { return picture_; }
    void SetPicture(const platform::Picture& picture);

    // The picture of what has been drawn (for the clipboard, saving, PaintPicture elsewhere).
    platform::Picture Image() const;

    std::function<void()> Paint, Resize;
    // The screen shows the box again (shown, resized, uncovered). Without AutoRedraw what was
    // drawn is gone and Paint draws it anew, so a handler that repaints everything does not
    // pile its drawing up; with AutoRedraw the drawing stays and Paint does not run.
    void UserPaint();

    void CopyPropertiesFrom(const Control& source) override;

protected:
    double InnerWidth() const override;
    double InnerHeight() const override;
    Environment& SurfaceEnv() const override;
    const platform::Font& SurfaceFont() const override { return GetFont(); }
    platform::Color SurfaceForeColor() const override { return ForeColor(); }
    platform::Color SurfaceBackColor() const override { return BackColor(); }
    void SurfaceChanged() override { Changed(Aspect::Drawing); }

private:
    platform::Picture picture_;
};

} // namespace forms
