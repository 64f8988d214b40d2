#pragma once
// What the print dialog reads of the information window: its report and its comment.
#include <string>

class TexteInfos {
public:
    virtual ~TexteInfos() = default;
    virtual std::string Rapport() const = 0;
    virtual std::string Commentaire() const = 0;
};
