#!/usr/bin/env python3
"""Ein kleiner HTTP/1.1-Server auf 127.0.0.1, der an Stelle von OpenligaDB aufgezeichnete Antworten liefert.

Aufruf: openliga_server.py --szenario DATEI --portdatei DATEI [--realdata ORDNER] [--tls ZERTIFIKAT SCHLUESSEL]
                           [--tls-fremd ZERTIFIKAT SCHLUESSEL]

Er lauscht auf einem freien Port, mit --tls auf einem zweiten für HTTPS und mit --tls-fremd auf einem dritten,
dessen Zertifikat niemand vertraut. Sobald er bereit ist, schreibt er die drei Ports (0: keiner) in die
Portdatei. Das Szenario (JSON) sagt, was auf welchen Pfad geantwortet wird:

  {"antworten": {"/pfad": ANTWORT oder [ANTWORT, ...]},
   "reihen": [{"muster": "/getmatchdata/bl1/2023/{n}", "datei": "openligadb/season-bl1-2023/md{n:02d}.json",
               "von": 1, "bis": 34}],
   "ordner": {"/realdata/": "openligadb"}}

"ordner" liefert jede Datei unter einem Ordner der Realdaten unter einem Pfadanfang aus. Eine Liste ist eine Folge: jede Anfrage nimmt die nächste Antwort, die letzte wiederholt sich (so wird ein
Spieltag erst live, dann beendet geliefert). Eine ANTWORT ist ein Objekt mit:
  "datei"          Datei unter dem Realdaten-Ordner          "eigene"   Datei relativ zum Szenario
  "text"           wörtlicher Inhalt (UTF-8)                 "json"     beliebiger JSON-Wert als Inhalt
  "status"         Statuscode (200)                          "statuszeile"  ganze erste Zeile, etwa "HTTP/1.0 200 OK"
  "kopf"           weitere Kopfzeilen                        "chunked"  Inhalt in Stücken statt mit Content-Length
  "abbrechen_nach" nur so viele Bytes senden, dann die Verbindung schließen
  "teilen_bei"     so viele Bytes senden, "pause" Sekunden warten (0.3), dann den Rest
  "stumm"          die Anfrage annehmen und nie antworten
  "troepfeln"      Kopf sofort, dann den Inhalt Byte für Byte, je eines nach so vielen Sekunden
  "tot"            die Verbindung annehmen und sofort hart schließen (RST), ohne ein Byte
  "openfootball"   aus einem openfootball-Turnier erzeugt (openliga_openfootball.py sagt, wie)
  "pwhl"           aus einer Eishockey-Saison erzeugt (openliga_pwhl.py sagt, wie)
Oben im Szenario stirbt der Server mit "sterben_nach": N nach N Anfragen (ohne die eigenen Pfade): jede
weitere wird wie "tot" behandelt, bis /_zuruecksetzen ihn wiederbelebt.
Dazu eigene Pfade: /_erwartung/<Realdatenpfad> (was in einer Spieldaten-Datei steht, für Tests),
/_protokoll (Anfragen mit User-Agent und Accept), /_zuruecksetzen (Folgen, Protokoll und Tod von vorn) und
/_sterben/<N> (stirbt nach N weiteren Anfragen, 0: sofort), /_verstummen/<N> (schweigt danach) und /_loslassen
(schließt jede Verbindung, die gerade schweigt oder tröpfelt: aufgegebene Abrufe enden sofort).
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
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import openliga_erwartung  # noqa: E402
import openliga_openfootball  # noqa: E402
import openliga_pwhl  # noqa: E402


class Szenario:
    def __init__(self, pfad, realdata):
        self.ordner = os.path.dirname(os.path.abspath(pfad))
        self.realdata = realdata
        with open(pfad, encoding="utf-8") as f:
            daten = json.load(f)
        self.antworten = {}
        for p, a in daten.get("antworten", {}).items():
            self.antworten[p] = a if isinstance(a, list) else [a]
        for reihe in daten.get("reihen", []):
            for n in range(reihe["von"], reihe["bis"] + 1):
                p = reihe["muster"].format(n=n)
                self.antworten.setdefault(p, [{"datei": reihe["datei"].format(n=n)}])
        self.ordner_regeln = daten.get("ordner", {})
        self.sterben_nach = daten.get("sterben_nach")
        self.sperre = threading.Lock()
        self.haengend = set()
        self.zurueck()

    def zurueck(self):
        with self.sperre:
            self.zaehler = {}
            self.protokoll = []
            self.anfragen = 0
            self.tod_nach = self.sterben_nach
            self.tod = {"tot": True}

    def sterbe_nach(self, n, wie):
        with self.sperre:
            self.anfragen = 0
            self.tod_nach = n
            self.tod = {wie: True}

    def halte(self, verbindung):
        with self.sperre:
            self.haengend.add(verbindung)

    def haengt(self, verbindung):
        with self.sperre:
            return verbindung in self.haengend

    def vergiss(self, verbindung):
        with self.sperre:
            self.haengend.discard(verbindung)

    def lasse_alle_los(self):
        with self.sperre:
            alle = list(self.haengend)
            self.haengend.clear()
        for v in alle:
            try:
                v.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass

    def naechste(self, pfad, kopf):
        with self.sperre:
            self.protokoll.append("GET %s\t%s\t%s\t%s" % (pfad, kopf.get("User-Agent", ""), kopf.get("Accept", ""),
                                                          kopf.get("Accept-Charset", "")))
            self.anfragen += 1
            if self.tod_nach is not None and self.anfragen > self.tod_nach:
                return self.tod
            folge = self.antworten.get(pfad) or self.aus_ordner(pfad)
            if folge is None:
                return None
            i = self.zaehler.get(pfad, 0)
            self.zaehler[pfad] = i + 1
            return folge[min(i, len(folge) - 1)]

    def aus_ordner(self, pfad):
        for anfang, unter in self.ordner_regeln.items():
            if not pfad.startswith(anfang):
                continue
            basis = os.path.realpath(os.path.join(self.realdata, unter))
            datei = os.path.realpath(os.path.join(basis, pfad[len(anfang):]))
            if datei.startswith(basis + os.sep) and os.path.isfile(datei):
                return [{"datei": datei}]
        return None

    def inhalt(self, antwort):
        if "datei" in antwort:
            with open(os.path.join(self.realdata, antwort["datei"]), "rb") as f:
                return f.read()
        if "eigene" in antwort:
            with open(os.path.join(self.ordner, antwort["eigene"]), "rb") as f:
                return f.read()
        if "openfootball" in antwort:
            return openliga_openfootball.antwort(self.realdata, antwort)
        if "pwhl" in antwort:
            return openliga_pwhl.antwort(self.realdata, antwort)
        if "json" in antwort:
            return json.dumps(antwort["json"], ensure_ascii=False, separators=(",", ":")).encode("utf-8")
        return antwort.get("text", "").encode("utf-8")


class Bearbeiter(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    szenario = None
    tls = None

    def setup(self):
        # Der TLS-Handschlag läuft im Thread der Verbindung: ein Test der Erreichbarkeit, der nur
        # verbindet und wieder trennt, hält so niemanden auf.
        if self.tls is not None:
            self.request = self.tls.wrap_socket(self.request, server_side=True)
        super().setup()

    def log_message(self, *args):
        pass

    def sende(self, status, inhalt, art="application/json; charset=utf-8", kopf=None, statuszeile=None,
              chunked=False):
        zeile = statuszeile or "HTTP/1.1 %d %s" % (status, self.responses.get(status, ("",))[0])
        teile = [zeile, "Content-Type: " + art, "Connection: close"]
        teile.append("Transfer-Encoding: chunked" if chunked else "Content-Length: %d" % len(inhalt))
        for k, v in (kopf or {}).items():
            teile.append("%s: %s" % (k, v))
        self.wfile.write(("\r\n".join(teile) + "\r\n\r\n").encode("latin-1"))
        self.close_connection = True

    def do_GET(self):
        sz = self.szenario
        if self.path.startswith("/_erwartung/"):
            text = openliga_erwartung.erwartung(os.path.join(sz.realdata, self.path[len("/_erwartung/"):]))
            inhalt = text.encode("ascii")
            self.sende(200, inhalt, "text/plain")
            self.wfile.write(inhalt)
            return
        if self.path == "/_protokoll":
            with sz.sperre:
                inhalt = "\n".join(sz.protokoll).encode("utf-8")
            self.sende(200, inhalt, "text/plain; charset=utf-8")
            self.wfile.write(inhalt)
            return
        if self.path == "/_loslassen":
            sz.lasse_alle_los()
            self.sende(200, b"")
            return
        if self.path == "/_zuruecksetzen":
            sz.zurueck()
            self.sende(200, b"")
            return
        for anfang, wie in (("/_sterben/", "tot"), ("/_verstummen/", "stumm")):
            if self.path.startswith(anfang):
                sz.sterbe_nach(int(self.path[len(anfang):]), wie)
                self.sende(200, b"")
                return

        antwort = sz.naechste(self.path, self.headers)
        if antwort is None:
            inhalt = b'{"message":"nicht im Szenario"}'
            self.sende(404, inhalt)
            self.wfile.write(inhalt)
            return
        if antwort.get("tot"):
            # Wie ein Server, der eben gestorben ist: die Verbindung reißt ohne ein Byte ab.
            self.request.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            self.close_connection = True
            self.request.close()
            return
        if antwort.get("stumm"):
            # Annehmen und schweigen, bis der Aufrufer aufgibt.
            self.request.settimeout(60)
            sz.halte(self.request)
            try:
                while self.request.recv(1024):
                    pass
            except OSError:
                pass
            sz.vergiss(self.request)
            self.close_connection = True
            return

        inhalt = sz.inhalt(antwort)
        chunked = bool(antwort.get("chunked"))
        self.sende(antwort.get("status", 200), inhalt, kopf=antwort.get("kopf"),
                   statuszeile=antwort.get("statuszeile"), chunked=chunked)
        if "abbrechen_nach" in antwort:
            inhalt = inhalt[:antwort["abbrechen_nach"]]
        if chunked:
            stuecke = [inhalt[i:i + 1000] for i in range(0, len(inhalt), 1000)]
            daten = b"".join(b"%x\r\n%s\r\n" % (len(s), s) for s in stuecke)
            if "abbrechen_nach" not in antwort:
                daten += b"0\r\n\r\n"
            self.wfile.write(daten)
        elif "troepfeln" in antwort:
            # So langsam, dass keine Empfangsgrenze greift: nur eine Frist beendet das.
            sz.halte(self.request)
            for i in range(len(inhalt)):
                if not sz.haengt(self.request):
                    return
                try:
                    self.wfile.write(inhalt[i:i + 1])
                    self.wfile.flush()
                except OSError:
                    sz.vergiss(self.request)
                    return
                time.sleep(antwort["troepfeln"])
            sz.vergiss(self.request)
        elif "teilen_bei" in antwort:
            schnitt = antwort["teilen_bei"]
            self.wfile.write(inhalt[:schnitt])
            self.wfile.flush()
            time.sleep(antwort.get("pause", 0.3))
            self.wfile.write(inhalt[schnitt:])
        else:
            self.wfile.write(inhalt)
        self.wfile.flush()
        if "abbrechen_nach" in antwort:
            try:
                self.request.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


class Server(ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # Abgebrochene Verbindungen und gescheiterte Handschläge gehören zu den Tests.
        pass


def starte(bearbeiter, tls=None):
    klasse = type("B", (bearbeiter,), {"tls": tls})
    server = Server(("127.0.0.1", 0), klasse)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--szenario", required=True)
    ap.add_argument("--portdatei", required=True)
    ap.add_argument("--realdata", default=os.environ.get("KV_REALDATA", ""))
    ap.add_argument("--tls", nargs=2, metavar=("ZERTIFIKAT", "SCHLUESSEL"))
    ap.add_argument("--tls-fremd", nargs=2, metavar=("ZERTIFIKAT", "SCHLUESSEL"))
    args = ap.parse_args()

    Bearbeiter.szenario = Szenario(args.szenario, args.realdata)
    ports = [starte(Bearbeiter).server_address[1]]
    for paar in (args.tls, args.tls_fremd):
        if not paar:
            ports.append(0)
            continue
        ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        ctx.load_cert_chain(paar[0], paar[1])
        ports.append(starte(Bearbeiter, ctx).server_address[1])
    neu = args.portdatei + ".neu"
    with open(neu, "w") as f:
        f.write("%d %d %d\n" % tuple(ports))
    os.replace(neu, args.portdatei)
    try:
        while True:
            time.sleep(3600)
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
