#pragma once
// The connections from Qt's widgets, menus and actions to one model object, cut together when
// that object goes. Qt keeps a widget until its deferred deletion and may still emit from it
// (a focus lost while it hides, a menu's release after its item unloaded the form): once cut,
// nothing reaches the model or what mirrors it.
//
//     liens_.Relie(bouton, &QAbstractButton::clicked, this, [this] { ... });
//     liens_.Coupe(); // the model is gone; the widgets are then hidden and deleteLater'd
#include <QObject>
#include <vector>

namespace platform::qt {

class Liens {
public:
    Liens() = default;
    Liens(const Liens&) = delete;
    Liens& operator=(const Liens&) = delete;
    ~Liens() { Coupe(); }

    template <class Emetteur, class Signal, class Action>
    void Relie(Emetteur* emetteur, Signal signal, const QObject* contexte, Action action)
    {
        // Those of emitters Qt has destroyed since are dead already.
        std::erase_if(liens_, [](const QMetaObject::Connection& c) { return !c; });
        liens_.push_back(QObject::connect(emetteur, signal, contexte, std::move(action)));
    }

    void Coupe()
    {
        for (const QMetaObject::Connection& c : liens_)
            QObject::disconnect(c);
        liens_.clear();
    }

private:
    std::vector<QMetaObject::Connection> liens_;
};

} // namespace platform::qt
