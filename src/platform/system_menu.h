#pragma once

#include <QObject>

#include <memory>

/// The web-site entry at the top of a window's system menu, on a system that lets a program add one.
class TMenuSysteme : public QObject
{
    Q_OBJECT

public:
    /// `fenetre` is the window's winId().
    explicit TMenuSysteme(quintptr fenetre, QObject* parent = nullptr);
    ~TMenuSysteme() override;

    /// Adds the entry, or renames it.
    void DefinirLienSite(const QString& texte);

signals:
    void SiteDemande();

private:
    struct TSysteme;
    std::unique_ptr<TSysteme> m_systeme;
};
