#pragma once
// The library list files: a 16-bit little-endian record count, then the records of one branch
// in pre-order, packed. A string is a 16-bit byte count and that many CP1252 bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"

struct EnregArbre {
    std::string Libelle;
    int16_t Niveau = 0;       // depth below the root: 0 for a child of the root
    int16_t TypeSequence = 0; // the bank: the type of the node's image
    int16_t Marque = 0;       // the themes: 1 for a personal sub-folder (Tag "User")
    std::string Cle;          // empty in lists of an older version
    bool operator==(const EnregArbre&) const = default;
};

// What a list gives: the records read before any fault, and the fault's text.
struct ListeArbreLue {
    std::vector<EnregArbre> Enregistrements;
    std::optional<std::string> Erreur;
};

constexpr int32_t NombreMaxEnregistrements = 32767;
constexpr int16_t NiveauMax = 16;

ListeArbreLue LitListeArbre(std::string_view octets);
// Refuses more than 32767 records, and a string longer than its 16-bit count allows.
platform::Result<std::string> EcritListeArbre(const std::vector<EnregArbre>& enregistrements);
