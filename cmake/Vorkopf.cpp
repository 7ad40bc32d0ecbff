// Träger des vorübersetzten Kopfes (cmake/Vorkopf.h); enthält selbst nichts.
