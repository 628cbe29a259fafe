"""The shop's website as the notices tests meet it: an HTTPS server on the loopback, with a certificate authority made
for the test run (openssl), answering as a plan file says and writing down every request it gets.

As a program:  notice_site.py authority FOLDER                   makes FOLDER/ca.pem, site.pem, site.key and
                                                                 FOLDER/stranger.pem, stranger.key (another authority)
               notice_site.py serve FOLDER PLAN LOG [--port N] [--stranger]
                                                                 serves on 127.0.0.1:N (0: any free port; "port N" on
                                                                 stdout once it listens) until it is ended

The plan (JSON, read again at every request) maps a path, or "*", to an answer:
  {"status": 200, "type": "application/json", "body": "...", "headers": {"Set-Cookie": "id=1"},
   "etag": "\"v1\"",          an If-None-Match with this tag gets 304, any other request the body with this ETag
   "delay": 30,               seconds before the answer's first byte
   "trickle": 0.5,            seconds between the body's bytes, after the headers
   "size": 10485760,          a body of this many bytes instead of "body"
   "length": false}           no Content-Length (the body ends when the connection closes)
Every answer closes its connection.
The log has one JSON line per request: {"path", "headers"} when it arrives, {"path", "sent", "complete"} when its
answer ends (how many body bytes went out, and whether all did).
"""

import http.server
import json
import os
import socket
import ssl
import subprocess
import sys
import threading
import time

SITE_NAMES = ["localhost", "www.zelvano.example", "other.zelvano.example"]


def _openssl(*args, cwd):
    subprocess.run(["openssl", *args], cwd=cwd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def _authority(folder, name, subject):
    _openssl("req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
             "-keyout", name + "-ca.key", "-out", name + "-ca.pem", "-days", "2", "-subj", "/CN=" + subject,
             "-addext", "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign",
             cwd=folder)


def _certificate(folder, name, authority):
    extensions = os.path.join(folder, name + ".ext")
    with open(extensions, "w") as f:
        f.write("subjectAltName=" + ",".join(["DNS:" + n for n in SITE_NAMES] + ["IP:127.0.0.1"]) + "\n")
        f.write("basicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\nkeyUsage=critical,digitalSignature\n")
    _openssl("req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", name + ".key",
             "-out", name + ".csr", "-subj", "/CN=localhost", cwd=folder)
    _openssl("x509", "-req", "-in", name + ".csr", "-CA", authority + "-ca.pem", "-CAkey", authority + "-ca.key",
             "-CAcreateserial", "-out", name + ".pem", "-days", "2", "-extfile", extensions, cwd=folder)


def make_authority(folder):
    """The test run's authority (ca.pem) and the site's certificate by it, and a stranger's of another authority."""
    os.makedirs(folder, exist_ok=True)
    _authority(folder, "test", "Zelvano Test Authority")
    _authority(folder, "other", "Nobody Trusts This Authority")
    _certificate(folder, "site", "test")
    _certificate(folder, "stranger", "other")
    os.replace(os.path.join(folder, "test-ca.pem"), os.path.join(folder, "ca.pem"))
    os.replace(os.path.join(folder, "test-ca.key"), os.path.join(folder, "ca.key"))
    # A folder as OpenSSL reads the system's store: the certificate under its subject's hash.
    store = os.path.join(folder, "store")
    os.makedirs(store, exist_ok=True)
    subject_hash = subprocess.run(["openssl", "x509", "-hash", "-noout", "-in", os.path.join(folder, "ca.pem")],
                                  check=True, capture_output=True, text=True).stdout.strip()
    with open(os.path.join(folder, "ca.pem"), "rb") as src, open(os.path.join(store, subject_hash + ".0"), "wb") as dst:
        dst.write(src.read())
    with open(os.path.join(folder, "ca.pem"), "rb") as src, \
            open(os.path.join(store, "ca-certificates.crt"), "wb") as dst:
        dst.write(src.read())


class _Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def _log(self, entry):
        with self.server.log_lock, open(self.server.log_path, "a") as f:
            f.write(json.dumps(entry) + "\n")

    def do_GET(self):
        self._log({"path": self.path, "headers": [[k, v] for k, v in self.headers.items()]})
        with open(self.server.plan_path) as f:
            plan = json.load(f)
        answer = plan.get(self.path.split("?")[0], plan.get("*", {"status": 404}))
        time.sleep(answer.get("delay", 0))
        status = answer.get("status", 200)
        body = answer.get("body", "").encode()
        etag = answer.get("etag")
        if etag is not None and self.headers.get("If-None-Match") == etag:
            status, body = 304, b""
        size = answer.get("size", len(body))
        sent = 0
        try:
            self.send_response(status)
            if status != 304:
                self.send_header("Content-Type", answer.get("type", "application/json"))
            if etag is not None:
                self.send_header("ETag", etag)
            for name, value in answer.get("headers", {}).items():
                self.send_header(name, value)
            if answer.get("length", True):
                self.send_header("Content-Length", str(size if status != 304 else 0))
            # One request per connection, so that the log holds each request once: a client may send a request
            # again on a new connection where a kept one closed under it.
            self.send_header("Connection", "close")
            self.close_connection = True
            self.end_headers()
            self.wfile.flush()
            if status == 304:
                body, size = b"", 0
            trickle = answer.get("trickle")
            chunk = 1 if trickle else 65536
            while sent < size:
                piece = body[sent:sent + chunk] if "size" not in answer else b" " * min(chunk, size - sent)
                self.wfile.write(piece)
                self.wfile.flush()
                sent += len(piece)
                if trickle:
                    time.sleep(trickle)
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError, OSError):
            self.close_connection = True
        self._log({"path": self.path, "sent": sent, "complete": sent == size})


class _Server(http.server.ThreadingHTTPServer):
    daemon_threads = True


def serve(folder, plan_path, log_path, port=0, stranger=False, host="127.0.0.1"):
    server = _Server((host, port), _Handler)
    server.plan_path = plan_path
    server.log_path = log_path
    server.log_lock = threading.Lock()
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    name = "stranger" if stranger else "site"
    context.load_cert_chain(os.path.join(folder, name + ".pem"), os.path.join(folder, name + ".key"))
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print("port %d" % server.server_address[1], flush=True)
    server.serve_forever()


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


if __name__ == "__main__":
    if sys.argv[1] == "authority":
        make_authority(sys.argv[2])
    elif sys.argv[1] == "serve":
        arguments = sys.argv[2:]
        port = 0
        if "--port" in arguments:
            at = arguments.index("--port")
            port = int(arguments[at + 1])
            del arguments[at:at + 2]
        stranger = "--stranger" in arguments
        arguments = [a for a in arguments if a != "--stranger"]
        serve(arguments[0], arguments[1], arguments[2], port, stranger)
    else:
        sys.exit("usage: notice_site.py authority FOLDER | serve FOLDER PLAN LOG [--port N] [--stranger]")
