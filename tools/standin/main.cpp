// A stand-in for the maker's web services, for running and testing the app on one machine.
// It answers the eight calls the app makes: the usage ping, the account service (login check,
// e-mail availability, account creation; also over HTTPS when given a certificate), the password
// reset request, the inspection upload, the report e-mail relay and the chase-cover order. Accounts live in
// <data>/accounts.db, uploads in <data>/received/ and relayed e-mails in <data>/outbox/.
//
// Usage: flumora_maker_standin [--data DIR] [--port N] [--tls-port N --cert PEM --key PEM]
//                              [--ports-file FILE]
// A port of 0 (the default) takes any free port; --ports-file receives "http=N" and "https=N".
#include "Accounts.h"
#include "Mailbox.h"

#include <httplib.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <thread>

namespace {
struct Options {
    std::string data = "maker-standin";
    int port = 0;
    int tlsPort = 0;
    std::string cert;
    std::string key;
    std::string portsFile;
};

Options parse(int argc, char** argv) {
    Options o;
    const std::map<std::string, std::string*> texts{
        {"--data", &o.data}, {"--cert", &o.cert}, {"--key", &o.key}, {"--ports-file", &o.portsFile}};
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--port")
            o.port = std::stoi(argv[i + 1]);
        else if (flag == "--tls-port")
            o.tlsPort = std::stoi(argv[i + 1]);
        else if (texts.count(flag))
            *texts.at(flag) = argv[i + 1];
        else
            throw std::invalid_argument("unknown option " + flag);
    }
    return o;
}

std::string jsonText(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else if ((unsigned char)c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else
            out += c;
    }
    return out + "\"";
}

std::string field(const httplib::Request& request, const std::string& name) {
    if (request.is_multipart_form_data())
        return request.has_file(name) ? request.get_file_value(name).content : std::string();
    return request.get_param_value(name);
}

void log(const httplib::Request& request, int status) {
    std::cout << request.method << ' ' << request.path << " -> " << status << std::endl;
}

// The routes of the account service, served over plain HTTP and, when configured, over HTTPS.
void addAccountRoutes(httplib::Server& server, Accounts& accounts) {
    server.Post("/sync/checkLoginP.php", [&](const httplib::Request& req, httplib::Response& res) {
        const std::string u = field(req, "u");
        const auto stored = accounts.find(u);
        if (!stored)
            res.set_content("[false]", "application/json");
        else if (accounts.passwordMatches(u, field(req, "p")))
            res.set_content("[{\"email\":" + jsonText(*stored) + "}]", "application/json");
        else
            res.set_content("[true]", "application/json");
    });
    server.Post("/sync/addUserP.php", [&](const httplib::Request& req, httplib::Response& res) {
        res.set_content(accounts.find(field(req, "u")) ? "[true]" : "[false]", "application/json");
    });
    server.Post("/sync/insertUserP.php", [&](const httplib::Request& req, httplib::Response& res) {
        const std::string u = field(req, "u");
        const bool created = !u.empty() && !accounts.find(u) && accounts.create(u, field(req, "p"));
        res.set_content(std::string("<?xml version=\"1.0\"?><result><created>") + (created ? "true" : "false") +
                            "</created></result>",
                        "text/xml");
    });
}

void addMakerRoutes(httplib::Server& server, Accounts& accounts, Mailbox& mailbox) {
    server.Get("/mobileTrack.php",
               [](const httplib::Request&, httplib::Response& res) { res.set_content("OK", "text/plain"); });
    server.Get("/sync/lostPasslP.php", [&](const httplib::Request& req, httplib::Response& res) {
        const std::string email = req.get_param_value("email");
        // The reply is the same whether or not the account exists, so it tells nobody which exist.
        if (const auto stored = accounts.find(email))
            mailbox.send("accounts@maker-standin.invalid", *stored, "Your Flumora sync account password",
                         "Someone asked to reset the password of this account. Follow the maker's reset link to "
                         "choose a new one; if it was not you, ignore this message.\n");
        res.set_content("OK", "text/plain");
    });
    server.Post("/sync/createFile.php", [&](const httplib::Request& req, httplib::Response& res) {
        if (!req.has_file("Filedata")) {
            res.status = 400;
            return;
        }
        const auto& file = req.get_file_value("Filedata");
        mailbox.store(field(req, "u"), field(req, "fn"), file.filename, file.content);
        res.set_content("OK", "text/plain");
    });
    // A chase-cover order: the sheet is kept under received/<e-mail>/chase-cover-orders/, with the
    // orderer's e-mail exactly as received beside it.
    server.Post("/php-form-action.php", [&](const httplib::Request& req, httplib::Response& res) {
        if (!req.has_file("Filedata")) {
            res.status = 400;
            return;
        }
        const auto& file = req.get_file_value("Filedata");
        const std::string email = field(req, "uEmail");
        const auto stored = mailbox.store(email, "chase-cover-orders", file.filename, file.content);
        std::ofstream(stored.string() + ".email.txt", std::ios::binary) << email;
        res.set_content("OK", "text/plain");
    });
    server.Post("/FlumoraSendIt.php", [&](const httplib::Request& req, httplib::Response& res) {
        const std::string to = field(req, "Customer");
        if (!req.has_file("Filedata") || to.empty()) {
            res.status = 400;
            return;
        }
        const auto& file = req.get_file_value("Filedata");
        const std::string business = field(req, "bn");
        const std::string body = "Inspection report from " + (business.empty() ? field(req, "uEmail") : business) +
                                 " (" + field(req, "uEmail") + ").\n\n" + field(req, "message") + "\n";
        mailbox.send(field(req, "uEmail"), to, "Inspection Report", body, file.filename, file.content);
        res.set_content("OK", "text/plain");
    });
}

int bind(httplib::Server& server, int port) {
    server.set_logger([](const httplib::Request& req, const httplib::Response& res) { log(req, res.status); });
    if (port == 0)
        return server.bind_to_any_port("127.0.0.1");
    return server.bind_to_port("127.0.0.1", port) ? port : -1;
}
} // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        options = parse(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 2;
    }
    std::filesystem::create_directories(options.data);
    Accounts accounts((std::filesystem::path(options.data) / "accounts.db").string());
    if (!accounts.isOpen()) {
        std::cerr << "cannot open the accounts file in " << options.data << "\n";
        return 1;
    }
    Mailbox mailbox(options.data);

    httplib::Server plain;
    // Given a certificate, the account service is served over HTTPS only, as the app expects.
    if (options.cert.empty())
        addAccountRoutes(plain, accounts);
    addMakerRoutes(plain, accounts, mailbox);
    const int port = bind(plain, options.port);
    if (port < 0) {
        std::cerr << "cannot listen on port " << options.port << "\n";
        return 1;
    }

    std::unique_ptr<httplib::SSLServer> secure;
    int tlsPort = -1;
    if (!options.cert.empty()) {
        secure = std::make_unique<httplib::SSLServer>(options.cert.c_str(), options.key.c_str());
        if (!secure->is_valid()) {
            std::cerr << "cannot use the certificate " << options.cert << "\n";
            return 1;
        }
        addAccountRoutes(*secure, accounts);
        tlsPort = bind(*secure, options.tlsPort);
        if (tlsPort < 0) {
            std::cerr << "cannot listen on port " << options.tlsPort << "\n";
            return 1;
        }
    }

    if (!options.portsFile.empty()) {
        const std::string temporary = options.portsFile + ".part";
        std::ofstream(temporary) << "http=" << port << "\nhttps=" << tlsPort << "\n";
        std::filesystem::rename(temporary, options.portsFile);
    }
    std::cout << "maker services on http://127.0.0.1:" << port;
    if (secure)
        std::cout << ", account service also on https://127.0.0.1:" << tlsPort;
    std::cout << std::endl;

    std::thread tls;
    if (secure)
        tls = std::thread([&] { secure->listen_after_bind(); });
    plain.listen_after_bind();
    if (secure) {
        secure->stop();
        tls.join();
    }
    return 0;
}
