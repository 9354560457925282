#!/usr/bin/env python3
"""A small stand-in for the update-check service, for the Wine tests.

update_server.py MODE PORT_FILE REQUEST_FILE

Listens on 127.0.0.1 at a free port, writes the port number to PORT_FILE,
appends every request it receives to REQUEST_FILE and answers as MODE says:

  ok           200 with a short message (ASCII and UTF-8)
  ok-empty     200 with an empty body
  not-found    404 with a plain body
  not-found-ok 404 whose body contains the text 200 OK
  lf-only      200 whose headers end with LF only
  silent       reads the request and never answers (keeps the connection open)
  flood        200, then sends without end
"""
import os
import socket
import sys
import threading

MESSAGE = "TalvornIME 4.1 is available. नया संस्करण उपलब्ध है।".encode("utf-8")

ANSWERS = {
    "ok": b"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n" + MESSAGE,
    "ok-empty": b"HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
    "not-found": b"HTTP/1.1 404 Not Found\r\nConnection: close\r\n\r\nNo such page",
    "not-found-ok": b"HTTP/1.1 404 Not Found\r\nConnection: close\r\n\r\nstatus 200 OK anyway",
    "lf-only": b"HTTP/1.1 200 OK\nConnection: close\n\nhidden body",
}

FLOOD_HEAD = b"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n"


def read_request(conn):
    data = b""
    conn.settimeout(10)
    while b"\r\n\r\n" not in data and len(data) < 65536:
        piece = conn.recv(4096)
        if not piece:
            break
        data += piece
    return data


def serve(conn, mode, request_file):
    with conn:
        try:
            request = read_request(conn)
            with open(request_file, "ab") as out:
                out.write(request)
            if mode == "silent":
                conn.settimeout(None)
                while conn.recv(4096):
                    pass
            elif mode == "flood":
                conn.sendall(FLOOD_HEAD)
                chunk = b"A" * 4096
                while True:
                    conn.sendall(chunk)
            else:
                conn.sendall(ANSWERS[mode])
        except OSError:
            pass


def main():
    mode, port_file, request_file = sys.argv[1:4]
    if mode not in ANSWERS and mode not in ("silent", "flood"):
        sys.exit("unknown mode " + mode)
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(8)
    with open(port_file + ".tmp", "w") as out:
        out.write(str(listener.getsockname()[1]))
    os.replace(port_file + ".tmp", port_file)
    while True:
        conn, _ = listener.accept()
        threading.Thread(target=serve, args=(conn, mode, request_file), daemon=True).start()


if __name__ == "__main__":
    main()
