#!/usr/bin/env python3
"""HTTP(S) peer for the web-request tests, bound to 127.0.0.1 on a free port.

Prints the port on its first line of output, then serves until its standard input closes (so it
never outlives the test that started it). With --cert and --key it speaks TLS.

Routes:
  /ok                 200 "hello" with the header X-Test: yes
  /status/<code>      that status with the body "status <code>"
  /echo               200, a JSON object of the method, path, request headers (in order) and body
  /slow?ms=N          waits N milliseconds, then 200 "late"
  /redirect?to=URL    302 to URL
  /chain?n=K          302 to /chain?n=K-1, and 200 "end" at n=0
  /bytes?n=N          200 with N bytes of "x"
  /files/<path>       with --folder DIR: the file DIR/<path> (query ignored), 404 when there is none;
                      DIR/.status.json may map a request path (without query) to the status to answer
                      instead, with the body "status <code>"
  /requests           200, a JSON array of the paths (with query) of the requests received so far,
                      this route's own excepted
  /recorded           200, the same requests in full: a JSON array of objects of the method, path,
                      headers (in order) and body (as latin-1 text); this route's and /requests' excepted
  /record/<code>/...  that status with the body "recorded" (none for 204 and 304), for any path below it
  /hex?data=HEX&pad=N 200 with the bytes HEX spells, then N zero bytes
"""
import argparse
import json
import os
import ssl
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlsplit


received = []
recorded = []
received_lock = threading.Lock()


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    folder = None

    def log_message(self, format, *args):
        pass

    def reply(self, status, body=b"", headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)

    def handle_any(self):
        url = urlsplit(self.path)
        query = parse_qs(url.query)
        length = int(self.headers.get("Content-Length") or 0)
        if self.headers.get("Transfer-Encoding", "").lower() == "chunked":
            body = self.read_chunked()
        else:
            body = self.rfile.read(length) if length else b""
        if url.path in ("/requests", "/recorded"):
            with received_lock:
                listed = json.dumps(received if url.path == "/requests" else recorded).encode()
            self.reply(200, listed, [("Content-Type", "application/json")])
            return
        with received_lock:
            received.append(self.path)
            recorded.append({
                "method": self.command,
                "path": self.path,
                "headers": [[k, v] for k, v in self.headers.items()],
                "body": body.decode("latin-1"),
            })
        if url.path.startswith("/files/") and self.folder:
            self.serve_file(url.path)
        elif url.path.startswith("/record/"):
            code = int(url.path.split("/")[2])
            # 204 and 304 carry no body: one would corrupt the kept-alive connection.
            self.reply(code, b"" if code in (204, 304) else b"recorded")
        elif url.path == "/ok":
            self.reply(200, b"hello", [("X-Test", "yes")])
        elif url.path.startswith("/status/"):
            code = int(url.path[len("/status/"):])
            self.reply(code, ("status %d" % code).encode())
        elif url.path == "/echo":
            echo = {
                "method": self.command,
                "path": self.path,
                "headers": [[k, v] for k, v in self.headers.items()],
                "body": body.decode("latin-1"),
            }
            self.reply(200, json.dumps(echo).encode(), [("Content-Type", "application/json")])
        elif url.path == "/slow":
            time.sleep(int(query.get("ms", ["1000"])[0]) / 1000.0)
            self.reply(200, b"late")
        elif url.path == "/redirect":
            self.reply(302, b"", [("Location", query["to"][0])])
        elif url.path == "/chain":
            n = int(query.get("n", ["0"])[0])
            if n <= 0:
                self.reply(200, b"end")
            else:
                self.reply(302, b"", [("Location", "/chain?n=%d" % (n - 1))])
        elif url.path == "/bytes":
            self.reply(200, b"x" * int(query.get("n", ["0"])[0]))
        elif url.path == "/hex":
            pad = int(query.get("pad", ["0"])[0])
            self.reply(200, bytes.fromhex(query.get("data", [""])[0]) + b"\0" * pad)
        else:
            self.reply(404, b"no route")

    def serve_file(self, path):
        statuses = {}
        try:
            with open(os.path.join(self.folder, ".status.json")) as f:
                statuses = json.load(f)
        except (OSError, ValueError):
            pass
        if path in statuses:
            code = int(statuses[path])
            self.reply(code, ("status %d" % code).encode())
            return
        root = os.path.realpath(self.folder)
        file = os.path.realpath(os.path.join(root, path[len("/files/"):]))
        if not file.startswith(root + os.sep) or not os.path.isfile(file):
            self.reply(404, b"no file")
            return
        with open(file, "rb") as f:
            self.reply(200, f.read())

    def read_chunked(self):
        data = b""
        while True:
            size = int(self.rfile.readline().strip() or b"0", 16)
            if size == 0:
                self.rfile.readline()
                return data
            data += self.rfile.read(size)
            self.rfile.readline()

    do_GET = do_POST = do_PUT = do_DELETE = do_HEAD = do_PATCH = handle_any


class Server(ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True
    tls = None

    def finish_request(self, request, client_address):
        if self.tls is not None:
            # The handshake runs in the connection's thread; a client that rejects the certificate
            # only ends its own connection.
            try:
                request = self.tls.wrap_socket(request, server_side=True)
            except (ssl.SSLError, OSError):
                return
        super().finish_request(request, client_address)

    def handle_error(self, request, client_address):
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--folder")
    args = parser.parse_args()
    Handler.folder = args.folder

    server = Server(("127.0.0.1", 0), Handler)
    if args.cert:
        server.tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        server.tls.load_cert_chain(args.cert, args.key)
    print(server.server_address[1], flush=True)

    def watch_stdin():
        sys.stdin.read()
        server.shutdown()

    threading.Thread(target=watch_stdin, daemon=True).start()
    server.serve_forever(poll_interval=0.05)


if __name__ == "__main__":
    main()
