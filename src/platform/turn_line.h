#pragma once
// Work that runs one at a time per key, in the order it was asked for: a piece of work takes its
// place in its key's line (a Turn) the moment it is asked for, waits until every place taken
// before it in that line has been left, and leaves its own when it ends, however it ends (or when
// it is dropped while it waits). Work of different keys does not wait for each other.
//
// The money moves of one provider wallet go through one (GameManager: a leave must not read the
// balance before an entry's credit has landed), and so do the calls on one key of the shipped
// app's secure store (InheritingSecureStore: a value taken over must not overwrite one written
// meanwhile).

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

namespace platform {

class TurnLine : public QObject {
    Q_OBJECT
public:
    explicit TurnLine(QObject* parent = nullptr) : QObject(parent) {}

    // A place in the line of `key`, from its making to its end.
    class Turn {
    public:
        Turn(TurnLine* line, QString key);
        ~Turn();
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

        // Completes once every place taken before this one in its key's line has been left.
        QCoro::Task<void> wait() const;

    private:
        TurnLine* line_;
        QString key_;
        quint64 ticket_;
    };

    // The places of `key`'s line: the running one and those waiting for their turn.
    int size(const QString& key) const { return int(lines_.value(key).size()); }

signals:
    // The running place of a line was left: the next one may go.
    void turnEnded();

private:
    void leave(const QString& key, quint64 ticket);

    QHash<QString, QList<quint64>> lines_;  // the tickets of each line, the running one first
    quint64 nextTicket_ = 0;
};

}  // namespace platform
