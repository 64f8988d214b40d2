#pragma once
namespace platform {

// "The program ends": the event loop is left; nothing calls exit().
class Application {
public:
    virtual ~Application() = default;
    virtual void Quit(int code = 0) = 0;
    virtual bool Ending() const = 0;
};

} // namespace platform
