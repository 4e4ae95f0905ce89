#pragma once
// The loading box of the Malaysia layout: a small dark square with a white
// spinning activity indicator. It is only ever closed by the code that opened
// it, through the handle MyDialog::loading returned.

#include <QWidget>

class QVariantAnimation;

class DialogLoading : public QWidget {
    Q_OBJECT
public:
    explicit DialogLoading(QWidget* parent = nullptr);

    QWidget* box() const { return m_box; }
    // Spinner phase, 0 to 1, advanced by a looping animation while shown.
    QVariantAnimation* spinner() const { return m_spin; }

protected:
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    QWidget* m_box;
    QVariantAnimation* m_spin;
};
