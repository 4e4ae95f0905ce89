#pragma once
// The provider bar of the lobby's side panel: one entry per platform of the hall, the chosen one
// lit. An entry is the platform's logo in a frame, or, when the site says so (App::gmDisplay),
// a numbered "POND" button. A platform without a logo has no entry but keeps its place in the
// numbering. The bar starts again at the first platform when the hall changes, not when the same
// hall's platforms come again.

#include "model/game_catagory.h"

#include <QList>
#include <QScrollArea>
#include <QWidget>

class PondButton : public QWidget {
    Q_OBJECT
public:
    PondButton(const QString& text, bool selected, QWidget* parent = nullptr);
    QString text() const { return text_; }
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    bool selected_;
};

class MakerBar : public QScrollArea {
    Q_OBJECT
public:
    explicit MakerBar(QWidget* parent = nullptr);

    // The hall's platforms; the choice goes back to the first when `hallId` is another hall.
    void setPlatforms(QList<GameCatagory> platforms, qint64 hallId);
    int selectedPosition() const { return selected_; }
    // The entry of a platform; nullptr for a platform without a logo.
    QWidget* entry(int position) const { return entries_.value(position); }
    int entryCount() const { return int(entries_.size()); }
    // Chooses a platform as a tap does.
    void choose(int position);

signals:
    void platformChosen(int position);

private:
    void rebuild();
    void showSelection();

    QWidget* column_;
    QList<GameCatagory> platforms_;
    QList<QWidget*> entries_;
    qint64 hallId_ = -1;
    int selected_ = 0;
};
