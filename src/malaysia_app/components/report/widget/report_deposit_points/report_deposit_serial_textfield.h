#pragma once
// The 16-digit serial of a payment type that asks for one: four boxes of four digits under the
// label. Each box keeps digits only and at most four; a change in any box reports the four joined
// (so the serial grows as it is typed), and a first, second or third box that is full passes the
// focus on to the next (deleting never moves it back).

#include <QList>
#include <QWidget>
#include <functional>

class ReportDepositPointsTextFeild;

class ReportDepositSerialTextField : public QWidget {
    Q_OBJECT
public:
    // `onSerialChanged`: given the four boxes' digits joined, after every change of one of them.
    explicit ReportDepositSerialTextField(std::function<void(const QString&)> onSerialChanged, QWidget* parent = nullptr);

    ReportDepositPointsTextFeild* box(int index) const { return boxes_.value(index); }
    QString serial() const;

private:
    void shouldJumpTF(int index, const QString& text);

    std::function<void(const QString&)> onSerialChanged_;
    QList<ReportDepositPointsTextFeild*> boxes_;
};
