#pragma once

#include <QComboBox>
#include <QLineEdit>

/// An edit that takes digits and, if allowed, one decimal separator: "." and "," both give the locale's.
class TEditNombre : public QLineEdit
{
    Q_OBJECT

public:
    explicit TEditNombre(bool decimales = false, QWidget* parent = nullptr);
};

/// A centred edit for a length of time "h:mm:ss", typed as a time field takes it: "1:2:5" is 01:02:05, and so are its
/// six digits run together.
class TEditDuree : public QLineEdit
{
    Q_OBJECT

public:
    explicit TEditDuree(QWidget* parent = nullptr);
};

/// A centred edit with one of Qt's input masks. An entry left incomplete is emptied, without a message.
class TAlignMaskEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TAlignMaskEdit(const QString& masque, QWidget* parent = nullptr);

    /// Empty unless the entry satisfies the mask.
    QString Valeur() const;

protected:
    void focusOutEvent(QFocusEvent* evenement) override;
};

/// A drop-down list for a narrow place: an item that is cut shows its whole text in a tool tip.
class TAlignComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit TAlignComboBox(Qt::Alignment alignement = Qt::AlignLeft, QWidget* parent = nullptr);

    void showPopup() override;

private:
    Qt::Alignment m_alignement;
};
