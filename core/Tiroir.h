#pragma once
// What the main window reads of the binder: how many files its list holds.
#include <cstdint>

class FenetreTiroir {
public:
    virtual ~FenetreTiroir() = default;
    virtual int32_t NombreFichiers() const = 0;
};
