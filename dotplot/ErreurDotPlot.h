#pragma once
// The numbered errors the dot plot's classes raise, as the calling window receives them.
#include <cstdint>
#include <stdexcept>
#include <string>

// Object-defined errors are numbered from this base, as on the original platform.
constexpr int32_t vbObjectError = int32_t(0x80040000u);

class ErreurDotPlot : public std::runtime_error {
public:
    // valeur: 1000…1008 for the class's own errors (Number offset by vbObjectError); any other
    // value is a run-time error number (6 overflow, 53 file not found…) and stays as it is.
    ErreurDotPlot(int32_t valeur, std::string source, const std::string& description)
        : std::runtime_error(description), valeur_(valeur), source_(std::move(source))
    {
    }
    int32_t Valeur() const { return valeur_; }
    int32_t Number() const { return valeur_ >= 1000 ? vbObjectError + valeur_ : valeur_; }
    const std::string& Source() const { return source_; }
    std::string Description() const { return what(); }

private:
    int32_t valeur_;
    std::string source_;
};
