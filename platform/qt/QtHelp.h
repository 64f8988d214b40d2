#pragma once
// The program's own help: the HTML pages of a folder in a viewer window.
//
// The folder's "index.txt" (Windows-1252, one entry a line, "#" starts a comment) maps
// context numbers and keywords to pages of that folder:
//     contexte;50;sommaire.html          context 50, the contents page
//     contexte;1210;editeur.html#curseur a context number, a page and an anchor
//     motcle;curseur;editeur.html        a keyword of the search box's index
// One keyword may appear on several lines, for several pages.
#include <QPointer>
#include <QString>
#include <map>
#include <vector>

#include "platform/Help.h"

class QLineEdit;
class QListWidget;
class QTextBrowser;
class QWidget;

namespace platform::qt {

class QtHelp : public Help {
public:
    ~QtHelp() override;
    void SetHelpFolder(const std::string& folder) override;
    Status ShowContext(int context) override;
    Status ShowSearch(const std::string& keyword) override;
    void Close() override;

    QTextBrowser* Navigateur() const { return navigateur_; }
    QWidget* Fenetre() const;

private:
    Status LitIndex();
    void CreeFenetre();
    void Filtre(const QString& debut);
    void Affiche(const QString& page);

    QString dossier_;
    bool lu_ = false;
    std::map<int, QString> contextes_;
    std::vector<std::pair<QString, QString>> motsCles_; // keyword, page
    QPointer<QWidget> fenetre_;
    QTextBrowser* navigateur_ = nullptr;
    QLineEdit* recherche_ = nullptr;
    QListWidget* liste_ = nullptr;
};

} // namespace platform::qt
