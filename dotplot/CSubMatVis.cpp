// Scoring: data.day, the residue files, the score of one cell, the set-up.
#include "dotplot/CSubMatVis.h"

#include <algorithm>

#include "companion/Conversions.h"
#include "core/Partage.h"
#include "dotplot/ConteneurDotPlot.h"
#include "dotplot/ErreurDotPlot.h"
#include "platform/FileSystem.h"
#include "platform/Nombres.h"

namespace {

const char* const kSource = "CSubMatVis";
// A letter's place, counted from 1, is its code, and codes index the rows and columns of the
// matrices. The order must therefore agree with data.day and with the alphabets of the residue
// strip. The two alphabets differ only at code 9, T or U.
const std::string kAlphabet = "GPDEANQSTKRHVIMCLFYWBZX";
const std::string kAlphabetARN = "GPDEANQSUKRHVIMCLFYWBZX";

[[noreturn]] void Leve(int32_t valeur, const std::string& texte)
{
    throw ErreurDotPlot(valeur, kSource, texte);
}

} // namespace

CSubMatVis::CSubMatVis(Partage& partage, platform::FileSystem& fs) : partage_(partage), fs_(fs)
{
    LitMatrices(partage);
}

CSubMatVis::~CSubMatVis()
{
    SupprimeFichiers();
}

void CSubMatVis::SupprimeFichiers()
{
    // Clearing each name makes a second call harmless. A failed removal is ignored, as this also
    // runs in the destructor.
    for (std::string& nom : fichiers_) {
        if (!nom.empty())
            (void)fs_.Remove(nom);
        nom.clear();
    }
}

// data.day: 1058 numbers as list input (a comma, a blank or a line end ends each), matrix 1
// then matrix 2, 23 rows of y codes holding 23 numbers of x codes.
void CSubMatVis::LitMatrices(Partage& partage)
{
    std::string dossier = partage.sPathAppli;
    std::string nom = fs_.FindName(dossier, "data.day").value_or("data.day");
    auto lu = fs_.ReadFile(platform::JoinPath(dossier, nom));
    if (!lu)
        throw ErreurDotPlot(lu.error().Number ? lu.error().Number : 53, kSource, lu.error().Text);
    const std::string& texte = lu.value();
    size_t pos = 0;
    auto separateur = [](char c) {
        return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
    };
    for (int m = 0; m < 2; ++m)
        for (int y = 0; y < kNbCodes; ++y)
            for (int x = 0; x < kNbCodes; ++x) {
                // A run of separators counts as one, so two commas in a row do not make an empty
                // value.
                while (pos < texte.size() && separateur(texte[pos]))
                    ++pos;
                size_t debut = pos;
                while (pos < texte.size() && !separateur(texte[pos]))
                    ++pos;
                if (debut == pos)
                    Leve(62, "Lecture au-delà de la fin du fichier");
                std::string nombre = texte.substr(debut, pos - debut);
                // Only an optional sign and digits pass: "1.5" or a lone "-" raises 13. The test
                // is needed because Val reads the leading digits and ignores what follows, so
                // "12A" would pass as 12.
                size_t i = nombre[0] == '-' || nombre[0] == '+' ? 1 : 0;
                if (i == nombre.size() || !std::all_of(nombre.begin() + long(i), nombre.end(),
                                                       [](char c) { return c >= '0' && c <= '9'; }))
                    Leve(13, "Type incompatible");
                double v = vb::Val(nombre);
                // Tested before the cast, which would otherwise change a value too big for 16
                // bits.
                if (v < -32768 || v > 32767)
                    Leve(6, "Dépassement de capacité");
                matrices_[size_t(m)][size_t(y)][size_t(x)] = int16_t(v);
            }
}

int16_t CSubMatVis::Matrice(int type, int codeX, int codeY) const
{
    // Code 0, a place outside the sequence, scores 0 here instead of indexing before the table.
    if (type < 1 || type > 4 || codeX < 1 || codeX > kNbCodes || codeY < 1 || codeY > kNbCodes)
        return 0;
    return matrices_[size_t(type - 1)][size_t(codeY - 1)][size_t(codeX - 1)];
}

void CSubMatVis::SetTailleFenêtreDeCalcul(int32_t w)
{
    taille_ = w;
    // A window of 11 gives a half of 5. ScoreCase uses both values, the half for where a window
    // starts and the length for how many pairs it sums, so they have to change together.
    DemiTaillefenêtreDeCalcul = int32_t(vb::Int(w / 2.0));
}

void CSubMatVis::VerifieMatrice(const std::string& nom)
{
    // Besides checking the name, this selects the matrix: 1 or 2 by its place in NomsMatrices. An
    // unknown name throws and leaves the selection as it was.
    for (int i = 0; i < 2; ++i)
        if (nom == partage_.NomsMatrices[size_t(i)]) {
            typeMatrice_ = i + 1;
            return;
        }
    Leve(1008, "Le nom de la matrice de traitement n'est pas reconnu");
}

std::vector<uint8_t> CSubMatVis::Encode(const std::string& texte, const std::string& alphabet,
                                        int k) const
{
    std::vector<uint8_t> codes;
    codes.reserve(texte.size());
    for (char c : texte) {
        // The search is case-sensitive, so a lower-case letter is refused like any other unknown
        // character.
        size_t place = alphabet.find(c);
        if (place == std::string::npos)
            Leve(1004, "Utilisation d'un caractère interdit dans une séquence");
        codes.push_back(uint8_t(place + 1));
    }
    if (codes.empty())
        Leve(1006, k == 1 ? "La première séquence est vide" : "La deuxième séquence est vide");
    if (codes.size() > size_t(kLongueurMax))
        Leve(6, "Dépassement de capacité : un graphique de ressemblance compare des séquences "
                "de 32767 résidus au plus.");
    return codes;
}

// Every temporary file made so far goes on any failure, whatever its step.
void CSubMatVis::EcritFichiersSequences(int slot)
{
    // The new files stay in this local array until both are written. A failure before then leaves
    // the members and the previous files untouched.
    std::array<std::string, 2> fichiers;
    auto nettoie = [&] {
        for (const std::string& f : fichiers)
            if (!f.empty())
                (void)fs_.Remove(f);
    };
    try {
        std::string dossier = fs_.TempDirectory();
        if (dossier.empty())
            Leve(1001, "Impossible d'obtenir le nom du répertoire des fichiers temporaires");
        for (std::string& f : fichiers) {
            auto nom = fs_.CreateTempFile("Séq", "tmp", dossier);
            if (!nom)
                Leve(1000, "Impossible d'obtenir un nom de fichier temporaire");
            // Cuts the name at its first null character, if it has one.
            f = nom.value().substr(0, nom.value().find('\0'));
        }
        const SequenceRec& ligne1 = partage_.SeqDotPlot1.at(size_t(slot));
        const SequenceRec& ligne2 = partage_.SeqDotPlot2.at(size_t(slot));
        // The type of the first sequence decides the alphabet and the conversion for both.
        const std::string& alphabet = ligne1.Type == TypeARN ? kAlphabetARN : kAlphabet;
        std::array<std::vector<uint8_t>, 2> codes;
        for (int k = 0; k < 2; ++k) {
            // Works on a copy, so the shared sequence keeps its text. A negative count from
            // ThreeToOne is taken as 0, and Encode then raises 1006 for an empty sequence.
            std::string texte = (k == 0 ? ligne1 : ligne2).Sequence;
            if (ligne1.Type == TypeProt) {
                int32_t n = companion::ThreeToOne(texte, partage_.CodeTroisLettres);
                texte.resize(size_t(std::max<int32_t>(0, n)));
            }
            codes[size_t(k)] = Encode(texte, alphabet, k + 1);
        }
        for (int k = 0; k < 2; ++k) {
            const auto& c = codes[size_t(k)];
            // One byte per residue, holding its code: GPD is written as the bytes 1, 2, 3.
            auto ecrit = fs_.WriteFile(fichiers[size_t(k)], std::string(c.begin(), c.end()));
            if (!ecrit)
                throw ErreurDotPlot(ecrit.error().Number ? ecrit.error().Number : 57, kSource,
                                    ecrit.error().Text);
        }
        // The old files go only now that the new ones are complete; from here fichiers_ owns the
        // new ones and the destructor deletes them.
        SupprimeFichiers();
        typSeq_ = ligne1.Type;
        noms_ = {ligne1.Titre, ligne2.Titre};
        codes_ = std::move(codes);
        fichiers_ = fichiers;
    } catch (...) {
        nettoie();
        throw;
    }
}

void CSubMatVis::ChargeCodes(std::vector<uint8_t> x, std::vector<uint8_t> y, int16_t type)
{
    // Skips the checks of Encode, so the caller answers for the codes and the lengths.
    codes_ = {std::move(x), std::move(y)};
    typSeq_ = type;
}

// The cell scores 0 unless every window of its block lies wholly inside both sequences.
int32_t CSubMatVis::ScoreCase(int32_t x, int32_t y) const
{
    const int64_t E = ech_, d = DemiTaillefenêtreDeCalcul, W = taille_;
    // The first window starts at x − d and the last ends at x + E − 1 + d. With 100 residues, d =
    // 5 and E = 4, x may run from 6 to 92, since 92 + 3 + 5 = 100. The same holds for y, and this
    // test keeps the indexes below in range.
    if (x - d < 1 || y - d < 1 || x + E - 1 + d > LS(1) || y + E - 1 + d > LS(2))
        return 0;
    const auto& a = codes_[0];
    const auto& b = codes_[1];
    int32_t meilleur = 0;
    for (int64_t i = x; i <= x + E - 1; ++i)
        for (int64_t j = y; j <= y + E - 1; ++j) {
            int32_t s = 0;
            // Both positions advance together along the diagonal; the final − 1 turns a position
            // counted from 1 into a vector index.
            for (int64_t t = 0; t < W; ++t)
                s += Matrice(typeMatrice_, a[size_t(i - d + t - 1)], b[size_t(j - d + t - 1)]);
            meilleur = std::max(meilleur, s);
        }
    return meilleur;
}

void CSubMatVis::GetSéquence(int index, std::vector<uint8_t>& séqu, int32_t nbCar,
                             int32_t rang) const
{
    séqu.assign(size_t(std::max<int32_t>(0, nbCar)) + 1, 0);
    const auto& codes = codes_.at(size_t(index - 1));
    // With nbCar 5 and rang 2 the start is 0: entry 1 stays 0, entry 2 gets the first residue, and
    // the middle entry 3 gets residue 2.
    int64_t debut = int64_t(rang) - int64_t(vb::Int((nbCar - 1) / 2.0));
    for (int32_t k = 1; k <= nbCar; ++k) {
        int64_t p = debut + k - 1;
        if (p >= 1 && p <= int64_t(codes.size()))
            séqu[size_t(k)] = codes[size_t(p - 1)];
    }
}

void CSubMatVis::Initialize(ConteneurDotPlot& container, const std::string& matrice, int32_t nWin,
                            int32_t nSeuil)
{
    // Comes first because it can throw: an unknown matrix then leaves the window length, threshold
    // and sequences as they were.
    VerifieMatrice(matrice);
    SetTailleFenêtreDeCalcul(nWin);
    seuil_ = nSeuil;
    // The Tag holds the slot as text; Val gives 0 when it does not start with a number.
    int slot = int(vb::Val(container.CheckLoupe().Tag));
    EcritFichiersSequences(slot);
    // The order counts: the sequences are already loaded, the zone is worked out before the scales
    // that take it, and the scores come after both.
    CalculeZoneUtile(container);
    InitEchelles(zone_);
    CalculeSousMatrice(premCar_[0], premCar_[1]);
    PlaceAscenseurs(container);
    cible_.Initialize(container, *this);
    // Set last, so an exception in a step above does not mark the object as ready.
    estInitialise_ = true;
}
