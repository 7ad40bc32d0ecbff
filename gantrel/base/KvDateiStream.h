// KvDateiStream: das gepufferte Binärarchiv, in dem jede Turnierdatei geschrieben und gelesen wird.
// Es legt nichts zu den Bytes: kein Kopf, keine Typkennung, keine Längen, keine Füllbytes. Skalare liegen
// roh in Little-Endian, long double als 8-Byte-double, tm als neun int32, Texte mit abschließender NUL
// und ohne Längenangabe. Leser müssen dieselben Einträge in derselben Reihenfolge lesen.
//
// Schreibfehler (ganz oder teilweise gescheitertes Schreiben in die Datei, verworfene Werte) merkt sich
// das Archiv dauerhaft: IstFehlerhaft(), Flush() und Close() melden sie, damit ein halb geschriebenes
// Speichern nie als Erfolg gilt.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvStringA.h"
#include "gantrel/base/KvStringW.h"

#include <gdiplus.h>

#include <ctime>
#include <memory>

class KvFile;

class GANTREL_API KvDateiStream {
public:
    enum : unsigned { Laden = 1, Speichern = 2 };

    KvDateiStream();
    KvDateiStream(KvFile* datei, unsigned modus, unsigned groesse, void* puffer);
    KvDateiStream(const KvDateiStream& andere);
    KvDateiStream& operator=(const KvDateiStream& andere);
    ~KvDateiStream();

    bool Open(KvFile* datei, unsigned modus, unsigned groesse, void* puffer);
    // Leert den Puffer und löst die Datei; 0, wenn beim Schreiben irgendwann etwas verloren ging.
    int Close();
    int Flush();
    int IsLeseMode() const { return m_Modus == Laden; }
    // 1, sobald ein Schreiben in die Datei ganz oder teilweise scheiterte oder ein Wert verworfen wurde.
    int IstFehlerhaft() const { return m_bFehler ? 1 : 0; }
    unsigned long long GetFileSize();
    KvFile* GetFile() const { return m_pDatei; }

    unsigned long long Seek(long long distanz, unsigned long methode);
    void SeektoBegin();
    void SeektoEnd();

    unsigned Read(void* ziel, unsigned anzahl);
    unsigned Write(const void* quelle, unsigned anzahl);
    unsigned WriteUniString(const wchar_t* text);
    unsigned WriteCharString(const char* text);

    int ReadString(KvStringW& text, int max);
    int ReadString(KvStringA& text, int max);
    int ReadString(wchar_t* ziel, int max);
    int ReadString(char* ziel, int max);

    KvDateiStream& operator<<(bool wert);
    KvDateiStream& operator<<(char wert);
    KvDateiStream& operator<<(unsigned char wert);
    KvDateiStream& operator<<(short wert);
    KvDateiStream& operator<<(unsigned short wert);
    KvDateiStream& operator<<(wchar_t wert);
    KvDateiStream& operator<<(int wert);
    KvDateiStream& operator<<(long wert);
    KvDateiStream& operator<<(unsigned int wert);
    KvDateiStream& operator<<(unsigned long wert);
    KvDateiStream& operator<<(float wert);
    KvDateiStream& operator<<(long long wert);
    KvDateiStream& operator<<(unsigned long long wert);
    KvDateiStream& operator<<(double wert);
    KvDateiStream& operator<<(long double wert);
    KvDateiStream& operator<<(const POINT& wert);
    KvDateiStream& operator<<(const SIZE& wert);
    KvDateiStream& operator<<(const RECT& wert);
    KvDateiStream& operator<<(const Gdiplus::Point& wert);
    KvDateiStream& operator<<(const Gdiplus::Size& wert);
    KvDateiStream& operator<<(const Gdiplus::PointF& wert);
    KvDateiStream& operator<<(const Gdiplus::SizeF& wert);
    KvDateiStream& operator<<(const Gdiplus::Rect& wert);
    KvDateiStream& operator<<(const Gdiplus::RectF& wert);
    KvDateiStream& operator<<(const tm& wert);
    KvDateiStream& operator<<(const wchar_t* text);
    KvDateiStream& operator<<(const char* text);

    KvDateiStream& operator>>(bool& wert);
    KvDateiStream& operator>>(char& wert);
    KvDateiStream& operator>>(unsigned char& wert);
    KvDateiStream& operator>>(short& wert);
    KvDateiStream& operator>>(unsigned short& wert);
    KvDateiStream& operator>>(wchar_t& wert);
    KvDateiStream& operator>>(int& wert);
    KvDateiStream& operator>>(long& wert);
    KvDateiStream& operator>>(unsigned int& wert);
    KvDateiStream& operator>>(unsigned long& wert);
    KvDateiStream& operator>>(float& wert);
    KvDateiStream& operator>>(long long& wert);
    KvDateiStream& operator>>(unsigned long long& wert);
    KvDateiStream& operator>>(double& wert);
    KvDateiStream& operator>>(long double& wert);
    KvDateiStream& operator>>(POINT& wert);
    KvDateiStream& operator>>(SIZE& wert);
    KvDateiStream& operator>>(RECT& wert);
    KvDateiStream& operator>>(Gdiplus::Point& wert);
    KvDateiStream& operator>>(Gdiplus::Size& wert);
    KvDateiStream& operator>>(Gdiplus::PointF& wert);
    KvDateiStream& operator>>(Gdiplus::SizeF& wert);
    KvDateiStream& operator>>(Gdiplus::Rect& wert);
    KvDateiStream& operator>>(Gdiplus::RectF& wert);
    KvDateiStream& operator>>(tm& wert);
    KvDateiStream& operator>>(KvStringW& text);
    KvDateiStream& operator>>(KvStringA& text);
    KvDateiStream& operator>>(wchar_t* ziel);
    KvDateiStream& operator>>(char* ziel);

private:
    int PufferFuellen(unsigned int benoetigt);
    int LeerePuffer();
    // Schreibt den belegten Teil in die Datei; Ergebnis des Write der Datei.
    unsigned long SchreibeBelegt();
    // k Bytes als ein Eintrag; false, wenn die Daten nicht reichen (Ziel bleibt dann unberührt).
    bool Lade(void* ziel, unsigned k);
    void LadeSkalar(void* ziel, unsigned k);
    void Speichere(const void* quelle, unsigned k);
    bool KannLaden() const { return (m_pDatei || m_pPuffer) && m_Modus == Laden; }
    bool KannSpeichern() const { return (m_pDatei || m_pPuffer) && m_Modus == Speichern; }
    template <typename Z> int LeseText(Z* ziel, unsigned grenze);
    template <typename Z> unsigned SchreibeText(const Z* text);

    KvFile* m_pDatei;
    unsigned char* m_pPuffer;
    unsigned m_PufferGroesse;
    int m_bEigenerPuffer;
    unsigned m_Index;
    unsigned m_Rest;
    unsigned m_Modus;
    bool m_bFehler;
    std::unique_ptr<unsigned char[]> m_EigenerPuffer;
};
