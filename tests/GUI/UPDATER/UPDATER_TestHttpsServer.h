/*
 * Serves fixed HTTP responses over TLS on the loopback interface for the tests. TestCertificate
 * runs the openssl command to make a self-signed key and certificate, TrustOnlyInThisProcess adds
 * that certificate to the process's default CA list so clients accept it, and TestHttpsServer
 * presents the same pair once Start listens. Each accepted socket buffers bytes until the blank
 * line that ends the headers. The request path then picks a TestRoute from the route map, or a 404
 * when none is set, and its count goes up. One response is written and the connection is closed;
 * the test may change routes or read counts between requests.
 */
#ifndef UPDATER_TESTHTTPSSERVER_H
#define UPDATER_TESTHTTPSSERVER_H

// A small HTTPS server on the loopback interface for the download and updater
// tests, with a certificate made for the test run by the openssl command.
//
//   TestCertificate trusted;                       // openssl req -x509 ...
//   QVERIFY2(trusted.Generate(dir.path(), "trusted"), qPrintable(trusted.error));
//   TrustOnlyInThisProcess(trusted.certificate);   // default CA list of this test
//   TestHttpsServer server;
//   QVERIFY(server.Start(trusted));
//   server.SetRoute("/v.json", TestRoute::Ok("[]"));
//   download.Download(server.Url("/v.json"), dir);
//
// Each request is answered once and the connection closed. A route can stall
// (read the request, never answer) to exercise the client's time-out.

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QString>
#include <QUrl>

struct TestCertificate
{
    // The error field is set on each failing path and left untouched on success, so after a failed
    // call it explains why; certificate may already be filled when only the key fails.
    QSslCertificate certificate;
    QSslKey key;
    QString error;

    // A self-signed certificate for 127.0.0.1 and localhost, valid two days.
    bool Generate(const QString& directory, const QString& name)
    {
        // Both paths join directory and name, so calls with different names in one directory keep
        // separate pairs.
        const QString keyPath = directory + QStringLiteral("/") + name + QStringLiteral(".key.pem");
        const QString certificatePath = directory + QStringLiteral("/") + name + QStringLiteral(".cert.pem");
        QProcess openssl;
        // Merged channels let the failure message below include whatever openssl printed on either
        // output stream.
        openssl.setProcessChannelMode(QProcess::MergedChannels);
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                       QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                       QStringLiteral("-keyout"), keyPath, QStringLiteral("-out"), certificatePath,
                       QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                       QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost")});
        // A command that cannot be found or run fails here, within ten seconds.
        if (!openssl.waitForStarted(10000))
        {
            error = QStringLiteral("the openssl command cannot be started");
            return false;
        }
        // A time-out, a crash or a non-zero exit all count as failure; kill and the short wait end
        // the process before readAll collects its output for the message.
        if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit ||
            openssl.exitCode() != 0)
        {
            openssl.kill();
            openssl.waitForFinished(1000);
            error = QStringLiteral("openssl failed: ") + QString::fromLocal8Bit(openssl.readAll());
            return false;
        }
        // The PEM file must yield exactly one certificate; zero means it is missing or cannot be
        // parsed.
        const QList<QSslCertificate> certificates = QSslCertificate::fromPath(certificatePath);
        QFile keyFile(keyPath);
        if (certificates.size() != 1 || !keyFile.open(QIODevice::ReadOnly))
        {
            error = QStringLiteral("the generated certificate cannot be read");
            return false;
        }
        certificate = certificates.first();
        // The key is read as EC PEM to match -newkey ec; a mismatch gives a null key, which the
        // check below catches.
        key = QSslKey(keyFile.readAll(), QSsl::Ec, QSsl::Pem);
        if (key.isNull())
        {
            error = QStringLiteral("the generated key cannot be read");
            return false;
        }
        return true;
    }
};

// Adds the certificate to the CA list of this process's default TLS
// configuration, which every network request of the process then uses.
inline void TrustOnlyInThisProcess(const QSslCertificate& certificate)
{
    // Starts from the current default, so calls add up: each certificate passed in is trusted
    // alongside the CAs already there, for the rest of the process.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

struct TestRoute
{
    // The defaults describe an empty 200 OK answer; headers lists extra lines beyond
    // Content-Length and Connection, which Read writes for every answered request.
    int status = 200;
    QByteArray reason = "OK";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    // When set, the request is counted but never answered, so the client waits until its own
    // time-out.
    bool stall = false;

    static TestRoute Ok(const QByteArray& body)
    {
        TestRoute route;
        route.body = body;
        return route;
    }
    static TestRoute Status(int status, const QByteArray& reason)
    {
        TestRoute route;
        route.status = status;
        route.reason = reason;
        // The reason phrase doubles as the body, e.g. Status(404, "Not Found") sends the nine
        // bytes Not Found with Content-Length: 9.
        route.body = reason;
        return route;
    }
    static TestRoute Redirect(const QString& location)
    {
        TestRoute route;
        route.status = 302;
        route.reason = "Found";
        // A redirect carries no body, so its Content-Length is 0; the Location value is the
        // address encoded as UTF-8.
        route.headers.append({"Location", location.toUtf8()});
        return route;
    }
    static TestRoute Stall()
    {
        TestRoute route;
        route.stall = true;
        return route;
    }
};

class TestHttpsServer
{
public:
    TestHttpsServer() = default;
    TestHttpsServer(const TestHttpsServer&) = delete;
    TestHttpsServer& operator=(const TestHttpsServer&) = delete;

    // Closes the listener first so no new socket arrives, then aborts and deletes sockets still
    // alive; QPointer entries are null for sockets already removed by deleteLater.
    ~TestHttpsServer()
    {
        server.close();
        for (const QPointer<QSslSocket>& socket : sockets)
        {
            if (socket)
            {
                socket->abort();
                delete socket.data();
            }
        }
    }

    bool Start(const TestCertificate& identity)
    {
        // Built from the default configuration, so CAs added by TrustOnlyInThisProcess are in the
        // server's set too; VerifyNone means clients are not asked for a certificate.
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(identity.certificate);
        configuration.setPrivateKey(identity.key);
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        server.setSslConfiguration(configuration);
        // Connected before listen, so no incoming connection can go unnoticed.
        QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, &server, [this]() { Accept(); });
        // Port 0 lets the system choose a free port; Url reads it back through serverPort, so Url
        // is meaningful only after Start succeeds.
        return server.listen(QHostAddress::LocalHost, 0);
    }

    void SetRoute(const QString& path, const TestRoute& route) { routes.insert(path, route); }

    QString Url(const QString& path) const
    {
        return QStringLiteral("https://127.0.0.1:") + QString::number(server.serverPort()) + path;
    }

    // Paths never requested give 0; the key is the raw request target, so a query string makes a
    // key distinct from the bare path.
    int RequestCount(const QString& path) const { return counts.value(path, 0); }

    int TotalRequestCount() const
    {
        int total = 0;
        for (int count : counts)
        {
            total += count;
        }
        return total;
    }

private:
    void Accept()
    {
        while (server.hasPendingConnections())
        {
            // A pending connection that is not a QSslSocket gives nullptr here and is skipped.
            QSslSocket* socket = qobject_cast<QSslSocket*>(server.nextPendingConnection());
            if (socket == nullptr)
            {
                continue;
            }
            sockets.append(socket);
            // The socket is the context object, so this connection ends when the socket is
            // deleted.
            QObject::connect(socket, &QSslSocket::readyRead, socket, [this, socket]() { Read(socket); });
            QObject::connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
            // Bytes that arrived before the readyRead connection existed are read at once.
            Read(socket);
        }
    }

    void Read(QSslSocket* socket)
    {
        // operator[] creates an empty buffer on first use; data that arrives in pieces gathers
        // here until the header end appears.
        QByteArray& buffer = buffers[socket];
        buffer.append(socket->readAll());
        // Only the headers are awaited; any request body after the blank line is ignored.
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
        {
            return;
        }
        // The request line is split on spaces: for GET /v.json HTTP/1.1 the second part, /v.json,
        // is the path.
        const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
        // The buffer is dropped before answering, so later bytes on this socket start a fresh one.
        buffers.remove(socket);
        const QString path = (requestLine.size() >= 2) ? QString::fromUtf8(requestLine.at(1)) : QString();
        // Counted before the stall check, so stalled requests show in RequestCount too; a request
        // line with fewer than two parts counts under the empty path.
        counts[path] += 1;

        const TestRoute route = routes.value(path, TestRoute::Status(404, "Not Found"));
        if (route.stall)
        {
            return;
        }
        // For Ok("[]") this builds HTTP/1.1 200 OK, then Content-Length: 2, Connection: close, a
        // blank line and the body [].
        QByteArray response = "HTTP/1.1 " + QByteArray::number(route.status) + ' ' + route.reason + "\r\n";
        response += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
        response += "Connection: close\r\n";
        for (const auto& header : route.headers)
        {
            response += header.first + ": " + header.second + "\r\n";
        }
        response += "\r\n";
        response += route.body;
        socket->write(response);
        // disconnectFromHost lets the written bytes go out before closing; the disconnected signal
        // then leads to deleteLater.
        socket->disconnectFromHost();
    }

    QSslServer server;
    QMap<QString, TestRoute> routes;
    QHash<QString, int> counts;
    // Keyed by socket pointer; an entry lives only while that request's headers are incomplete.
    QHash<QSslSocket*, QByteArray> buffers;
    // QPointer lets the destructor tell sockets already deleted by deleteLater from live ones.
    QList<QPointer<QSslSocket>> sockets;
};

#endif // UPDATER_TESTHTTPSSERVER_H
