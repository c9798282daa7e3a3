#pragma once

#include <QWidget>

/// Draws break patterns, one centred row of pictures each.
class TVueSchemas : public QWidget
{
public:
    explicit TVueSchemas(const QString& nom);

    void Definir(const QStringList& schemas);

    /// The picture of a pattern's letter.
    static QString Image(QChar lettre);

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    QStringList m_schemas;
};
