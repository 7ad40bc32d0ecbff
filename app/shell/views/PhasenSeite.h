// PhasenSeite: was der Reitercontainer eines Wirts von der Seite seiner K.-o.-Phase weiß, ohne deren Art zu
// kennen. Wird ihr Reiter aktiv, legt sie sich neu aus (Inhaltsbereich, Neuzeichnen), denn was sich ändert,
// während sie verdeckt ist, soll sofort stehen. Eine Seite, die sich selbst auslegt, braucht das nicht.
#pragma once

class PhasenSeite {
public:
    virtual ~PhasenSeite() = default;
    virtual void Aktualisiere() = 0;
};
