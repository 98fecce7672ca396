#!/usr/bin/env python3
"""Loopback backend for the backend client's tests, bound to 127.0.0.1 (--bind ::1: IPv6) on a free port.

Prints the port on its first line, then serves until its standard input closes. Lines on standard
input are commands:
  drop         closes every open connection
  refuse N     answers the next N upgrades with 503 (keeping the connection open)
  notice T [H] sends a notice (request 0) of type T with the hex payload H (empty without) to every
               session, or queues it for the session's next connection
  answer Q T [H]
               answers the oldest request of type Q that no --reply answered with a reply of type T
               and the hex payload H (empty without)

Replies carry empty payloads unless --payload T=H names the hex payload of replies of type T; a
LoginReply payload replaces the sign-in reply (its auth id still comes from --login-auth-id).

--table FILE reads the same from a JSON file, so that one file serves a whole exchange (flags given
beside it win):
  {"signIn": {LoginReply as protobuf JSON},
   "replies": {"RequestType": {"type": "ReplyType", "payload": {ReplyType as protobuf JSON}}, ...},
   "files": {"path": "text", ...}}
A plain HTTP GET (no upgrade header) of one of the table's files, query left out, is answered with its
text and the connection closed (an unknown path: 404), so the same port serves the client's downloads.

It keeps its own framing (12-byte big-endian header: code and total length in the first word, then
sequence and request numbers) and writes its upgrade answers by hand. Sessions live in memory:
frames are numbered per session from 1; on resume the frames above vessik-last-seq-received are sent
again; client frames are de-duplicated by sequence number per session; a frame not yet written when
a connection ends goes out on the session's next connection.

Every upgrade and every frame in and out is written to --log as one JSON object per line:
  {"event": "upgrade", "conn": K, "raw": "...", "t": monotonic seconds, "session": id if accepted}
  {"event": "in"|"out", "conn": K, "code": C, "seq": S, "req": R, "type": "Name", "payload": "hex",
   "duplicate": bool (in), "resent": bool (out)}
  {"event": "closed", "conn": K}
"""
import argparse
import json
import os
import socket
import ssl
import struct
import sys
import threading
import time
import uuid
import warnings

QUIET_MS = 100


def frame_bytes(code, seq, req, payload):
    return struct.pack(">Iii", code | ((len(payload) + 12) << 12), seq, req) + payload


class Session:
    def __init__(self, sid):
        self.id = sid
        self.frames = []  # (seq, code, req, payload), every frame numbered so far
        self.unsent = []  # (code, req, payload), waiting for a connection
        self.seen = set()  # client sequence numbers handled
        self.conn = None


class Connection:
    def __init__(self, peer, sock, index):
        self.peer = peer
        self.sock = sock
        self.index = index
        self.session = None
        self.ready = False
        self.closed = False
        self.out_count = 0
        self.resend_above = 0


class Peer:
    def __init__(self, args, pb):
        self.args = args
        self.pb = pb
        self.lock = threading.RLock()
        self.log_file = open(args.log, "a", buffering=1)
        self.types = list(pb.DESCRIPTOR.message_types_by_name.values())
        self.code_of = {t.name: i for i, t in enumerate(self.types)}
        self.sessions = {}
        self.connections = []
        self.upgrades = 0
        self.refuse = args.refuse
        self.replies = {}
        self.payloads = {}
        self.files = {}
        if args.table:
            self.read_table(args.table)
        for entry in args.reply:
            request, reply = entry.split("=", 1)
            reply, _, delay = reply.partition("@")
            self.replies[request] = (reply, int(delay or args.reply_delay_ms))
        self.held = []
        for entry in args.payload:
            reply, hex_payload = entry.split("=", 1)
            self.payloads[reply] = bytes.fromhex(hex_payload)
        self.pending = []  # (session, request type, request number), no --reply answers them

    def read_table(self, path):
        from google.protobuf import json_format
        with open(path) as file:
            table = json.load(file)

        def encode(type_name, fields):
            message = getattr(self.pb, type_name)()
            json_format.ParseDict(fields, message)
            self.payloads[type_name] = message.SerializeToString()

        self.files = {path.lstrip("/"): text for path, text in table.get("files", {}).items()}
        if "signIn" in table:
            encode("LoginReply", table["signIn"])
        for request, answer in table.get("replies", {}).items():
            self.replies[request] = (answer["type"], int(answer.get("delayMs", self.args.reply_delay_ms)))
            if "payload" in answer:
                encode(answer["type"], answer["payload"])

    # -- log ---------------------------------------------------------------------------------

    def log(self, record):
        with self.lock:
            self.log_file.write(json.dumps(record) + "\n")

    def type_name(self, code):
        return self.types[code].name if 0 <= code < len(self.types) else "?"

    def log_frame(self, event, conn, seq, code, req, payload, **extra):
        record = {"event": event, "conn": conn.index, "code": code, "seq": seq, "req": req,
                  "type": self.type_name(code), "payload": payload.hex()}
        record.update(extra)
        self.log(record)

    # -- writing -----------------------------------------------------------------------------

    def close(self, conn):
        with self.lock:
            if conn.closed:
                return
            conn.closed = True
            if conn.session is not None and conn.session.conn is conn:
                conn.session.conn = None
            self.log({"event": "closed", "conn": conn.index})
        try:
            conn.sock.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        try:
            conn.sock.close()
        except OSError:
            pass

    def write(self, conn, data):
        try:
            conn.sock.sendall(data)
        except OSError:
            self.close(conn)

    def count_out(self, conn):
        conn.out_count += 1
        if self.args.drop_after_out and conn.out_count >= self.args.drop_after_out:
            self.close(conn)

    def emit(self, session, code, req, payload):
        """Queues a frame of the session and writes what the connection may take now."""
        with self.lock:
            session.unsent.append((code, req, payload))
            self.pump(session)

    def pump(self, session):
        with self.lock:
            conn = session.conn
            while session.unsent and conn is not None and conn.ready and not conn.closed:
                code, req, payload = session.unsent.pop(0)
                seq = len(session.frames) + 1
                session.frames.append((seq, code, req, payload))
                self.log_frame("out", conn, seq, code, req, payload)
                self.write(conn, frame_bytes(code, seq, req, payload))
                self.count_out(conn)

    def make_ready(self, conn):
        with self.lock:
            if conn.ready or conn.closed:
                return
            conn.ready = True
            self.pump(conn.session)
            if self.args.unsolicited:
                self.emit(conn.session, self.code_of[self.args.reply_type], 99, b"")
            for _ in range(self.args.notices_per_connection):
                self.emit(conn.session, self.code_of[self.args.notice_type], 0, b"")

    # -- plain downloads --------------------------------------------------------------------

    def download(self, conn, raw):
        """Answers a GET without an upgrade header from the table's files; False for an upgrade."""
        lines = raw.decode("utf-8", "replace").split("\r\n")
        if any(line.lower().startswith("upgrade:") for line in lines[1:]):
            return False
        words = lines[0].split()
        path = words[1].split("?", 1)[0].lstrip("/") if len(words) > 1 else ""
        text = self.files.get(path)
        self.log({"event": "http", "conn": conn.index, "path": path, "found": text is not None})
        body = (text or "").encode()
        status = "200 OK" if text is not None else "404 Not Found"
        self.write(conn, ("HTTP/1.1 %s\r\ncontent-type: text/plain\r\ncontent-length: %d\r\n"
                          "connection: close\r\n\r\n" % (status, len(body))).encode() + body)
        return True

    # -- upgrade -----------------------------------------------------------------------------

    def upgrade(self, conn, raw):
        text = raw.decode("utf-8", "replace")
        headers = {}
        for line in text.split("\r\n")[1:]:
            if ":" in line:
                name, value = line.split(":", 1)
                headers[name.strip().lower()] = value.strip()
        with self.lock:
            self.upgrades += 1
            record = {"event": "upgrade", "conn": conn.index, "raw": text, "t": time.monotonic()}
            if self.args.silent:
                self.log(record)
                return None
            if self.args.bad_request:
                self.log(record)
                self.write(conn, b"HTTP/1.1 400 Bad Request\r\ncontent-length: 0\r\n\r\n")
                return None
            if self.refuse > 0:
                self.refuse -= 1
                self.log(record)
                self.write(conn, b"HTTP/1.1 503 Service Unavailable\r\ncontent-length: 0\r\n\r\n")
                return None
            resumed = headers.get("vessik-session")
            session = self.sessions.get(resumed) if resumed else None
            last = int(headers.get("vessik-last-seq-received", "0") or 0)
            if session is None or self.args.other_session_on_resume:
                session = Session(self.args.session_prefix + uuid.uuid4().hex)
                self.sessions[session.id] = session
                last = len(session.frames)
            if session.conn is not None:
                self.close(session.conn)
            conn.session = session
            session.conn = conn
            record["session"] = session.id
            self.log(record)
            answer = self.args.status_line + "\r\nconnection: upgrade\r\nupgrade: " + self.args.upgrade_value + "\r\n"
            if not self.args.no_session:
                answer += "vessik-session: " + session.id + "\r\n"
            data = (answer + "\r\n").encode()
            for _ in range(self.args.frames_with_101):
                code = self.code_of[self.args.notice_type]
                seq = len(session.frames) + 1
                session.frames.append((seq, code, 0, b""))
                self.log_frame("out", conn, seq, code, 0, b"")
                data += frame_bytes(code, seq, 0, b"")
                last = seq
            self.write(conn, data)
            # The resend waits like everything else for the client's first frame or the quiet time.
            conn.resend_above = last
            return session

    def resend(self, conn):
        with self.lock:
            session = conn.session
            for seq, code, req, payload in session.frames:
                if seq > conn.resend_above and not conn.closed:
                    self.log_frame("out", conn, seq, code, req, payload, resent=True)
                    self.write(conn, frame_bytes(code, seq, req, payload))
                    self.count_out(conn)

    # -- frames in ---------------------------------------------------------------------------

    def frame_in(self, conn, code, seq, req, payload):
        with self.lock:
            session = conn.session
            duplicate = seq in session.seen
            self.log_frame("in", conn, seq, code, req, payload, duplicate=duplicate)
            if not conn.ready:
                self.resend_and_ready(conn)
            if duplicate:
                return
            name = self.type_name(code)
            if self.args.drop_on == name and not getattr(self, "dropped_on", False):
                # Gone before it was handled: the client resends it on the next connection.
                self.dropped_on = True
                threading.Thread(target=self.close, args=(conn,)).start()
                return
            session.seen.add(seq)
            if req == 0:
                return
            if name == "LoginRequest":
                reply = self.pb.LoginReply()
                if "LoginReply" in self.payloads:
                    reply.ParseFromString(self.payloads["LoginReply"])
                else:
                    reply.model_hash = "peer"
                if self.args.login_auth_id:
                    reply.auth_id = self.args.login_auth_id
                self.emit(session, self.code_of["LoginReply"], req, reply.SerializeToString())
                for _ in range(self.args.notices_after_login):
                    self.emit(session, self.code_of[self.args.notice_type], 0, b"")
                if self.args.malformed and not getattr(session, "malformed_sent", False):
                    session.malformed_sent = True
                    # A header whose total is below the header's own length.
                    self.write(conn, struct.pack(">Iii", 5 << 12, 0, 0))
                return
            if name not in self.replies:
                self.pending.append((session, name, req))
                return
            reply_type, delay_ms = self.replies[name]
            reply = (self.code_of[reply_type], req, self.payloads.get(reply_type, b""))
            if self.args.hold_replies:
                self.held.append(reply)
                if len(self.held) >= self.args.hold_replies:
                    held, self.held = self.held, []
                    self.emit_together(session, held)
                return
            if delay_ms:
                threading.Timer(delay_ms / 1000.0, self.emit, (session,) + reply).start()
            else:
                self.emit(session, *reply)

    def emit_together(self, session, frames):
        """Writes the frames in one write (or queues them when there is no connection)."""
        with self.lock:
            conn = session.conn
            if conn is None or not conn.ready or conn.closed:
                session.unsent.extend(frames)
                return
            data = b""
            for code, req, payload in frames:
                seq = len(session.frames) + 1
                session.frames.append((seq, code, req, payload))
                self.log_frame("out", conn, seq, code, req, payload)
                data += frame_bytes(code, seq, req, payload)
            self.write(conn, data)
            for _ in frames:
                self.count_out(conn)

    def resend_and_ready(self, conn):
        with self.lock:
            if conn.ready or conn.closed:
                return
            self.resend(conn)
            self.make_ready(conn)

    # -- connections -------------------------------------------------------------------------

    def serve(self, sock, index):
        conn = Connection(self, sock, index)
        with self.lock:
            self.connections.append(conn)
        try:
            if self.args.cert:
                sock = self.tls.wrap_socket(sock, server_side=True)
                conn.sock = sock
            data = b""
            while b"\r\n\r\n" not in data:
                chunk = sock.recv(65536)
                if not chunk:
                    return
                data += chunk
            end = data.index(b"\r\n\r\n") + 4
            if self.files and self.download(conn, data[:end]):
                return
            session = self.upgrade(conn, data[:end])
            data = data[end:]
            if session is None:
                while sock.recv(65536):
                    pass
                return
            threading.Timer(QUIET_MS / 1000.0, self.resend_and_ready, (conn,)).start()
            while True:
                while len(data) >= 12:
                    first, seq, req = struct.unpack(">Iii", data[:12])
                    total = first >> 12
                    if total < 12:
                        return
                    if len(data) < total:
                        break
                    self.frame_in(conn, first & 0xFFF, seq, req, data[12:total])
                    data = data[total:]
                chunk = sock.recv(65536)
                if not chunk:
                    return
                data += chunk
        except (OSError, ssl.SSLError):
            return
        finally:
            self.close(conn)

    def push_loop(self):
        code = self.code_of[self.args.notice_type]
        while True:
            time.sleep(self.args.push_ms / 1000.0)
            with self.lock:
                for session in list(self.sessions.values()):
                    conn = session.conn
                    if conn is not None and conn.ready and not conn.closed:
                        self.emit(session, code, 0, b"")

    def commands(self):
        for line in sys.stdin:
            words = line.split()
            if not words:
                continue
            if words[0] == "drop":
                with self.lock:
                    open_connections = [c for c in self.connections if not c.closed]
                for conn in open_connections:
                    self.close(conn)
            elif words[0] == "refuse":
                with self.lock:
                    self.refuse += int(words[1])
            elif words[0] == "answer":
                payload = bytes.fromhex(words[3]) if len(words) > 3 else b""
                with self.lock:
                    found = next((p for p in self.pending if p[1] == words[1]), None)
                    if found is not None:
                        self.pending.remove(found)
                        self.emit(found[0], self.code_of[words[2]], found[2], payload)
            elif words[0] == "notice":
                payload = bytes.fromhex(words[2]) if len(words) > 2 else b""
                with self.lock:
                    for session in list(self.sessions.values()):
                        self.emit(session, self.code_of[words[1]], 0, payload)
        os._exit(0)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--python-dir", required=True, help="where messages_pb2.py is")
    parser.add_argument("--log", required=True)
    parser.add_argument("--bind", default="127.0.0.1", help="the loopback address to listen on (::1 for IPv6)")
    parser.add_argument("--table", help="JSON file of replies and the sign-in reply (see above)")
    parser.add_argument("--reply", action="append", default=[], help="RequestType=ReplyType[@delayMs]")
    parser.add_argument("--payload", action="append", default=[], help="ReplyType=hex: the payload of those replies")
    parser.add_argument("--reply-type", default="LoginReply", help="type of the unsolicited reply")
    parser.add_argument("--notice-type", default="NewModelAvailableNotice")
    parser.add_argument("--notices-after-login", type=int, default=0)
    parser.add_argument("--notices-per-connection", type=int, default=0)
    parser.add_argument("--push-ms", type=int, default=0, help="pushes a notice this often")
    parser.add_argument("--bad-request", action="store_true", help="answers every upgrade 400")
    parser.add_argument("--refuse", type=int, default=0, help="answers the first N upgrades 503")
    parser.add_argument("--status-line", default="HTTP/1.1 101 Switching Protocols")
    parser.add_argument("--upgrade-value", default="vessik")
    parser.add_argument("--no-session", action="store_true")
    parser.add_argument("--session-prefix", default="", help="put before every new session id")
    parser.add_argument("--other-session-on-resume", action="store_true")
    parser.add_argument("--frames-with-101", type=int, default=0, help="notices in the 101's write")
    parser.add_argument("--unsolicited", action="store_true", help="a reply nobody asked for")
    parser.add_argument("--drop-after-out", type=int, default=0, help="frames out per connection")
    parser.add_argument("--silent", action="store_true", help="never answers the upgrade")
    parser.add_argument("--malformed", action="store_true", help="a total below 12 after the login reply")
    parser.add_argument("--reply-delay-ms", type=int, default=0)
    parser.add_argument("--login-auth-id", default="", help="the auth id of the sign-in reply")
    parser.add_argument("--drop-on", default="", help="closes the connection at the first frame of this type")
    parser.add_argument("--hold-replies", type=int, default=0, help="writes every N replies in one write")
    parser.add_argument("--cert", help="PEM chain, leaf first; TLS on")
    parser.add_argument("--key")
    parser.add_argument("--tls-min", choices=["1.0", "1.1", "1.2", "1.3"])
    parser.add_argument("--tls-max", choices=["1.0", "1.1", "1.2", "1.3"])
    args = parser.parse_args()

    sys.path.insert(0, args.python_dir)
    try:
        import messages_pb2
    except ImportError as e:
        print("missing python3-protobuf: %s" % e, flush=True)
        sys.exit(3)

    try:
        peer = Peer(args, messages_pb2)
    except Exception as e:  # an unreadable table: nothing to serve
        print("backend_peer: cannot read the table %s: %s" % (args.table, e), file=sys.stderr, flush=True)
        sys.exit(2)
    if args.cert:
        versions = {"1.0": ssl.TLSVersion.TLSv1, "1.1": ssl.TLSVersion.TLSv1_1,
                    "1.2": ssl.TLSVersion.TLSv1_2, "1.3": ssl.TLSVersion.TLSv1_3}
        peer.tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        if args.tls_min or args.tls_max:
            # Old versions need the lowest security level to be offered at all.
            peer.tls.set_ciphers("DEFAULT@SECLEVEL=0")
        # The old versions are offered on purpose, to show that the client refuses them.
        warnings.simplefilter("ignore", DeprecationWarning)
        if args.tls_min:
            peer.tls.minimum_version = versions[args.tls_min]
        elif args.tls_max in ("1.0", "1.1"):
            peer.tls.minimum_version = ssl.TLSVersion.TLSv1
        if args.tls_max:
            peer.tls.maximum_version = versions[args.tls_max]
        peer.tls.load_cert_chain(args.cert, args.key)

    listener = socket.socket(socket.AF_INET6 if ":" in args.bind else socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind((args.bind, 0))
    listener.listen(64)
    print(listener.getsockname()[1], flush=True)
    threading.Thread(target=peer.commands, daemon=True).start()
    if args.push_ms:
        threading.Thread(target=peer.push_loop, daemon=True).start()
    index = 0
    while True:
        sock, _ = listener.accept()
        sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        index += 1
        threading.Thread(target=peer.serve, args=(sock, index), daemon=True).start()


if __name__ == "__main__":
    main()
