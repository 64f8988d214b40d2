#pragma once
// The adapters of the control kinds, and the few pieces they share.
#include <QIcon>
#include <QStringList>
#include <QTextCursor>
#include <string_view>
#include <utility>

#include "platform/Drawing.h"
#include "platform/qt/Adaptateur.h"

class QComboBox;
class QListWidget;
class QTextDocument;

namespace platform::qt {

// The adapter of any control kind (lightweight ones and timers have no widget). A kind the
// renderer does not know throws std::logic_error: a window never silently shows nothing.
Adaptateur* NouvelAdaptateur(Renderer& renderer, forms::Control& control);

// Each file's kinds; nullptr when the kind is not one of them.
Adaptateur* AdaptateurDeBouton(Renderer& renderer, forms::Control& control);
Adaptateur* AdaptateurDeListe(Renderer& renderer, forms::Control& control);
Adaptateur* AdaptateurDeTexte(Renderer& renderer, forms::Control& control);
Adaptateur* AdaptateurCommun(Renderer& renderer, forms::Control& control);
Adaptateur* AdaptateurDeComposant(Renderer& renderer, forms::Control& control);

// A picture with its pressed and disabled looks.
QIcon IconeDe(const Picture& normale, const Picture& enfoncee = {}, const Picture& grisee = {});
QSize TailleDe(const Picture& picture);

// Items replaced only when they differ (a reset would lose the user's place).
void RemplitListe(QListWidget& liste, const QStringList& items);
void RemplitCombo(QComboBox& combo, const QStringList& items);

// The model's selection (offsets in its "\r\n" text) as a cursor of the widget's document, and
// back.
QTextCursor CurseurDe(QTextDocument* document, std::string_view texte, int debut, int longueur);
std::pair<int, int> SelectionDe(const QTextCursor& curseur, std::string_view texte);

} // namespace platform::qt
