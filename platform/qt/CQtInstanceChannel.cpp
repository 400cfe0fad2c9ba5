#include "platform/qt/CQtInstanceChannel.h"

#include <QByteArray>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

CQtInstanceChannel::~CQtInstanceChannel()
{
    for (auto& [name, server] : m_Servers) {
        server->close();
        delete server;
    }
}

CString CQtInstanceChannel::SocketFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime == '/')
        return CString(runtime);
    // The temporary folder is shared by every user of the machine: the socket goes into a folder
    // of its own that only this user can enter, so that nobody else can listen in its place.
    const std::string folder =
        QDir::tempPath().toStdString() + "/vantrel-" + std::to_string(static_cast<unsigned long>(::getuid()));
    ::mkdir(folder.c_str(), 0700);
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid() ||
        (info.st_mode & 077) != 0)
        return CString();
    return CString(folder);
}

CString CQtInstanceChannel::SocketPath(const CString& name)
{
    const CString folder = SocketFolder();
    if (folder.IsEmpty())
        return CString();
    // Only letters, digits, dots and dashes of the name go into the file name.
    QString safe;
    for (QChar ch : QString::fromUtf8(name.GetString()))
        safe += (ch.isLetterOrNumber() || ch == '.' || ch == '-') ? ch : QChar('_');
    const QString path =
        QString("%1/vantrel-%2-%3.socket").arg(QString::fromUtf8(folder.GetString())).arg(::getuid()).arg(safe);
    return CString(path.toUtf8().toStdString());
}

bool CQtInstanceChannel::Listen(const CString& name, Receiver receiver)
{
    const CString socketPath = SocketPath(name);
    // No private place for the socket: this instance runs on its own, without the hand-over.
    if (socketPath.IsEmpty())
        return true;
    const QString path = QString::fromUtf8(socketPath.GetString());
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
    const CString socketPath = SocketPath(name);
    if (socketPath.IsEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(QString::fromUtf8(socketPath.GetString()));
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
