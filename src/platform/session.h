#pragma once

#include <QObject>

#include <memory>

/// What the system tells a running program, as signals on the interface thread. One per process.
class TSessionSysteme : public QObject
{
    Q_OBJECT

public:
    explicit TSessionSysteme(QObject* parent = nullptr);
    ~TSessionSysteme() override;

signals:
    /// The session may be about to end, and may yet go on: save now, and refuse no close that follows.
    void FinAnnoncee();
    /// The session ends or the process is told to stop: quit without a question.
    void FinDeSession();
    /// The system's clock was set, or its time zone changed.
    void HorlogeChangee();

private:
    struct TSysteme;
    std::unique_ptr<TSysteme> m_systeme;
};
