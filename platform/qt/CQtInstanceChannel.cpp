#include "platform/qt/CQtInstanceChannel.h"

#include <QByteArray>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

#include <cstdlib>
#include <unistd.h>

CQtInstanceChannel::~CQtInstanceChannel()
{
    for (auto& [name, server] : m_Servers) {
        server->close();
        delete server;
    }
}

CString CQtInstanceChannel::SocketPath(const CString& name)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    QString folder = runtime && *runtime == '/' ? QString::fromUtf8(runtime) : QDir::tempPath();
    // Only letters, digits, dots and dashes of the name go into the file name.
    QString safe;
    for (QChar ch : QString::fromUtf8(name.GetString()))
        safe += (ch.isLetterOrNumber() || ch == '.' || ch == '-') ? ch : QChar('_');
    const QString path = QString("%1/vantrel-%2-%3.socket").arg(folder).arg(::getuid()).arg(safe);
    return CString(path.toUtf8().toStdString());
}

bool CQtInstanceChannel::Listen(const CString& name, Receiver receiver)
{
    const QString path = QString::fromUtf8(SocketPath(name).GetString());
    // Somebody answers there: another instance runs. Nobody: a socket left by a run that ended
    // abnormally, which is taken over. (Asked first: listening would replace a live socket.)
    {
        QLocalSocket probe;
        probe.connectToServer(path);
        if (probe.waitForConnected(500)) {
            probe.disconnectFromServer();
            return false;
        }
    }
    QLocalServer::removeServer(path);
    auto* server = new QLocalServer;
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(path)) {
        delete server;
        return false;
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server, receiver] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            auto buffer = std::make_shared<QByteArray>();
            auto finish = [socket, buffer, receiver] {
                if (buffer->size() <= MaxMessage)
                    buffer->append(socket->read(MaxMessage + 1 - buffer->size()));
                const QByteArray bytes = buffer->left(MaxMessage);
                socket->deleteLater();
                if (receiver)
                    receiver(CString(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
            };
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, buffer] {
                const QByteArray chunk = socket->read(MaxMessage + 1 - buffer->size());
                buffer->append(chunk);
                if (buffer->size() > MaxMessage)
                    socket->abort(); // too long: what came is cut and refused by the receiver
            });
            QObject::connect(socket, &QLocalSocket::disconnected, socket, finish);
        }
    });
    m_Servers[name.str()] = server;
    return true;
}

bool CQtInstanceChannel::Send(const CString& name, const CString& text)
{
    QLocalSocket socket;
    socket.connectToServer(QString::fromUtf8(SocketPath(name).GetString()));
    if (!socket.waitForConnected(1000))
        return false;
    socket.write(text.GetString(), text.GetLength());
    socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(1000);
    return true;
}

void CQtInstanceChannel::Close(const CString& name)
{
    auto it = m_Servers.find(name.str());
    if (it == m_Servers.end())
        return;
    it->second->close();
    delete it->second;
    m_Servers.erase(it);
}
