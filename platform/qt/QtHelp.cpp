/*
 * Shows the help pages of a folder in a window of its own, with a keyword list beside a browser.
 * ShowContext and ShowSearch both go through LitIndex, which fills the tables from index.txt, then
 * CreeFenetre, then Affiche; that order matters, since the list is filled from the tables and
 * Affiche needs the browser. The window is built at the first successful request, and Close merely
 * hides it. Errors come back as a Status, with code 53 for a missing file.
 */
#include "platform/qt/QtHelp.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Texte.h"
#include "platform/qt/Texte.h"

namespace platform::qt {

QtHelp::~QtHelp()
{
    // The window has no parent, so Qt would not delete it. Its handlers capture this object and
    // must not outlive it.
    delete fenetre_.data();
}

QWidget* QtHelp::Fenetre() const
{
    return fenetre_;
}

void QtHelp::SetHelpFolder(const std::string& folder)
{
    dossier_ = EnQString(folder);
    // The index of the new folder is read at the next request, not here.
    lu_ = false;
}

Status QtHelp::LitIndex()
{
    if (lu_)
        return Status::Ok();
    QFile fichier(QDir(dossier_).filePath(u"index.txt"_qs));
    // Failing here leaves lu_ false and the old tables untouched, so the next request tries again.
    if (!fichier.open(QIODevice::ReadOnly))
        return Error{"L'aide est introuvable : " + DepuisQString(fichier.fileName()), 53};
    contextes_.clear();
    motsCles_.clear();
    QByteArray octets = fichier.readAll();
    for (const std::string& ligne :
         vb::SplitLines(std::string(octets.constData(), size_t(octets.size())))) {
        // "contexte;50;sommaire.html" names the page of a context number,
        // "motcle;Banque de séquences;banque.html" a keyword of the search.
        std::string l = vb::Trim(ligne);
        // In "contexte;50;sommaire.html" the separators are at 8 and 11, which gives "contexte",
        // "50" and "sommaire.html". Later semicolons stay in the page name. Blank lines, those
        // starting with "#" and those with fewer than two separators are skipped.
        size_t un = l.find(';');
        size_t deux = un == std::string::npos ? un : l.find(';', un + 1);
        if (l.empty() || l[0] == '#' || deux == std::string::npos)
            continue;
        std::string genre = vb::LCase(vb::Trim(l.substr(0, un)));
        std::string cle = vb::Trim(l.substr(un + 1, deux - un - 1));
        QString page = EnQString(vb::Trim(l.substr(deux + 1)));
        // At most nine digits, so std::stoi cannot overflow: 999999999 still fits an int.
        bool nombre = !cle.empty() && cle.size() < 10 &&
                      std::all_of(cle.begin(), cle.end(), [](char c) { return c >= '0' && c <= '9'; });
        // A context number given twice keeps its last page, while repeated keywords all stay in
        // the list.
        if (genre == "contexte" && nombre)
            contextes_[std::stoi(cle)] = page;
        else if (genre == "motcle" && !cle.empty())
            motsCles_.emplace_back(EnQString(cle), page);
    }
    // Stable, so keywords that differ only in case keep the order of the file. Filtre preserves
    // this order, which decides the page opened as first match.
    std::stable_sort(motsCles_.begin(), motsCles_.end(), [](auto& a, auto& b) {
        return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
    });
    lu_ = true;
    return Status::Ok();
}

void QtHelp::CreeFenetre()
{
    if (fenetre_)
        return;
    fenetre_ = new QWidget(nullptr, Qt::Window);
    fenetre_->setWindowTitle(u"Aide de Tessiva"_qs);
    fenetre_->resize(900, 640);
    auto* separation = new QSplitter(fenetre_);
    auto* gauche = new QWidget(separation);
    auto* pile = new QVBoxLayout(gauche);
    pile->setContentsMargins(0, 0, 0, 0);
    recherche_ = new QLineEdit(gauche);
    recherche_->setPlaceholderText(u"Mot-cl\u00e9"_qs);
    liste_ = new QListWidget(gauche);
    pile->addWidget(recherche_);
    pile->addWidget(liste_);
    navigateur_ = new QTextBrowser(separation);
    navigateur_->setOpenLinks(true);
    separation->addWidget(gauche);
    separation->addWidget(navigateur_);
    separation->setStretchFactor(1, 3);
    auto* principal = new QHBoxLayout(fenetre_);
    principal->setContentsMargins(4, 4, 4, 4);
    principal->addWidget(separation);
    // With the window as context, these connections end when it is destroyed.
    QObject::connect(recherche_, &QLineEdit::textChanged, fenetre_,
                     [this](const QString& t) { Filtre(t); });
    QObject::connect(recherche_, &QLineEdit::returnPressed, fenetre_, [this] {
        if (liste_->count() > 0)
            Affiche(liste_->item(0)->data(Qt::UserRole).toString());
    });
    // Activation covers the keyboard; the click handler below makes a single click enough where
    // activation takes two.
    QObject::connect(liste_, &QListWidget::itemActivated, fenetre_, [this](QListWidgetItem* item) {
        Affiche(item->data(Qt::UserRole).toString());
    });
    QObject::connect(liste_, &QListWidget::itemClicked, fenetre_, [this](QListWidgetItem* item) {
        Affiche(item->data(Qt::UserRole).toString());
    });
    // A new, empty search field emits no textChanged, so the first fill is explicit; an empty
    // prefix matches every keyword.
    Filtre(QString());
}

// The keywords that start with what was typed, without regard to case.
void QtHelp::Filtre(const QString& debut)
{
    liste_->clear();
    for (auto& [mot, page] : motsCles_)
        if (mot.startsWith(debut.trimmed(), Qt::CaseInsensitive)) {
            // Built with the list as parent, the item is added to it at once and deleted by its
            // clear().
            auto* item = new QListWidgetItem(mot, liste_);
            item->setData(Qt::UserRole, page);
        }
}

void QtHelp::Affiche(const QString& page)
{
    // The anchor is split off because fromLocalFile would take "#" as part of the file name:
    // "banque.html#import" becomes the file "banque.html" and the fragment "import".
    QString chemin = page.section(QChar(u'#'), 0, 0);
    QUrl url = QUrl::fromLocalFile(QDir(dossier_).filePath(chemin));
    if (page.contains(QChar(u'#')))
        url.setFragment(page.section(QChar(u'#'), 1));
    navigateur_->setSource(url);
}

Status QtHelp::ShowContext(int context)
{
    if (Status s = LitIndex(); !s)
        return s;
    auto it = contextes_.find(context);
    if (it == contextes_.end())
        return Error{"Rubrique d'aide introuvable : " + std::to_string(context), 0};
    // Checked without the anchor, and before the window is created, so a missing page opens
    // nothing.
    if (!QFile::exists(QDir(dossier_).filePath(it->second.section(QChar(u'#'), 0, 0))))
        return Error{"Page d'aide introuvable : " + DepuisQString(it->second), 53};
    CreeFenetre();
    Affiche(it->second);
    fenetre_->show();
    fenetre_->raise();
    fenetre_->activateWindow();
    return Status::Ok();
}

Status QtHelp::ShowSearch(const std::string& keyword)
{
    if (Status s = LitIndex(); !s)
        return s;
    CreeFenetre();
    // Changing the text runs Filtre before setText returns, so the list read next already holds
    // the matches.
    recherche_->setText(EnQString(keyword));
    if (liste_->count() > 0)
        Affiche(liste_->item(0)->data(Qt::UserRole).toString());
    else if (contextes_.count(50))
        Affiche(contextes_[50]);
    fenetre_->show();
    fenetre_->raise();
    fenetre_->activateWindow();
    recherche_->setFocus();
    return Status::Ok();
}

void QtHelp::Close()
{
    // Hidden rather than deleted, the window keeps its page and search text for the next request.
    if (fenetre_)
        fenetre_->hide();
}

} // namespace platform::qt
