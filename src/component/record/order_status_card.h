#pragma once
// The settlement status of a bet on the default layout's bet card: a stamp picture by the status
// (a win, a tie, or settled) reaching out of the card's lower left corner, and over it a box with
// the status text in the player's language, coloured by the status.
//
// It is painted into the bet card (no widget of its own); what it shows is answered apart from
// the painting so the rules can be read without a picture.

#include "model/money/records.h"

#include <QRectF>
#include <QRgb>
#include <QString>

class QPainter;

class OrderStatusCard {
public:
    struct Content {
        QString picture;  // "assets/record/<name>.png"
        QString status;   // "" when the record has no text in the language
        QRgb color = 0;
    };
    static Content contentOf(const BetRecord& record);
    // The record's status text in the language of Settings.
    static QString getLocaleStatus(const BetRecord& record);

    // Paints the card with its area's top left at `area`'s; the picture reaches out of the area
    // to the left and below (the painter's clip decides how far it shows).
    static void paint(QPainter& painter, const QPointF& area, const BetRecord& record);
};
