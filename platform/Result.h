#pragma once
// Expected failures travel as values: a service never throws for a file that is missing or a
// database that won't open. The error text is French, CP1252, ready for a message box.
#include <optional>
#include <string>
#include <utility>

namespace platform {

struct Error {
    std::string Text;   // shown to the user, e.g. "Fichier introuvable"
    int Number = 0;     // the Visual Basic style error number where one applies (53 file not found…)
};

template <class T>
class Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Error error) : error_(std::move(error)) {}
    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return *value_; }
    T& value() & { return *value_; }
    T&& value() && { return std::move(*value_); }
    const T& operator*() const { return *value_; }
    const T* operator->() const { return &*value_; }
    const Error& error() const { return error_; }

private:
    std::optional<T> value_;
    Error error_;
};

class Status {
public:
    Status() = default;
    Status(Error error) : failed_(true), error_(std::move(error)) {}
    static Status Ok() { return {}; }
    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const Error& error() const { return error_; }

private:
    bool failed_ = false;
    Error error_;
};

} // namespace platform
