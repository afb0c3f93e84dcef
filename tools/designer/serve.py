#!/usr/bin/env python3
"""Serves a designer's folder to the game on this machine, as the sheet host and the map host.

  tools/designer/serve.py docs/designer-sample [port]

A sheet's CSV export, /spreadsheets/d/ID/export?...&gid=TAB, is answered with ID/TAB.csv from the folder's
sheets/; any other path is a file of the folder, such as /maps/M_A.xml. See docs/content.md.
"""
import http.server
import os
import sys
import urllib.parse


class Handler(http.server.SimpleHTTPRequestHandler):
    def translate_path(self, path):
        url = urllib.parse.urlsplit(path)
        parts = url.path.strip("/").split("/")
        if len(parts) == 4 and parts[0] == "spreadsheets" and parts[1] == "d" and parts[3] == "export":
            tab = urllib.parse.parse_qs(url.query).get("gid", ["0"])[0]
            path = "/sheets/%s/%s.csv" % (parts[2], tab)
        return super().translate_path(path)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8000
    os.chdir(folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler)
    print("serving %s on http://127.0.0.1:%d" % (os.getcwd(), port))
    server.serve_forever()


if __name__ == "__main__":
    main()
