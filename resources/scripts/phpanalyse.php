<?php
// Tarvolen: audience analysis.
// Reads the status pages of the streaming servers that the program posts, and answers one record per server.

// The digest of the scripts' key, written in by the program.
const CLE = '@@CLE@@';
// Set to true to keep the number of distinct listeners in a file, which the web server must be able to write.
const ENREGISTRER_AUDIENCE = false;
const FICHIER_AUDIENCE = 'audience.txt';

// Nothing to change below this line.

const SHOUTCAST = 1;
const ICECAST = 2;
const STEAMCAST = 3;
const SHOUTCAST2 = 4;

const COUPE = 0;
const ILLISIBLE = 1;
const INACCESSIBLE = 2;
const EN_LIGNE = 3;

function champ(string $nom): string
{
    return is_string($_POST[$nom] ?? null) ? trim($_POST[$nom]) : '';
}

function analyser_xml(string $page): ?SimpleXMLElement
{
    if (!preg_match('//u', $page)) {
        $latin1 = fn(array $octet) => chr(0xC0 | ord($octet[0]) >> 6) . chr(0x80 | ord($octet[0]) & 0x3F);
        $page = preg_replace_callback('/[\x80-\xFF]/', $latin1, $page);
    }
    // Servers write character references that XML forbids into their titles.
    foreach ([$page, str_replace('&#', '', $page)] as $texte) {
        $xml = simplexml_load_string($texte, options: LIBXML_NONET);
        if ($xml !== false) {
            return $xml;
        }
    }
    return null;
}

/** Steamcast gives the mount as an attribute or as an element, depending on its version. */
function montage_de(SimpleXMLElement $source): string
{
    return trim((string) ($source['mount'] ?? $source->mount));
}

final class Serveur
{
    /** @var string[] */
    public array $adressesAuditeurs = [];
    public int $auditeursDistincts = 0;

    private string $hote;
    private string $port;
    private int $type;
    private string $login;
    private string $passe;
    private string $montage;

    public function __construct(int $rang)
    {
        $this->hote = champ("adresse$rang");
        $this->port = champ("port$rang");
        $this->type = (int) champ("type$rang");
        $this->login = champ("login$rang");
        $this->passe = champ("passe$rang");
        $this->montage = champ("montage$rang");
        if ($this->type !== SHOUTCAST2 && !str_starts_with($this->montage, '/')) {
            $this->montage = "/$this->montage";
        }
    }

    /** The state alone, or the state, capacity, listeners, bitrate and average listening time. */
    public function mesurer(): array
    {
        $shoutcast = '/admin.cgi?mode=viewxml&pass=' . rawurlencode($this->passe);
        $page = $this->lire(match ($this->type) {
            ICECAST => '/admin/stats',
            STEAMCAST => '/status.xml',
            SHOUTCAST2 => "$shoutcast&sid=" . rawurlencode($this->montage),
            default => $shoutcast,
        });
        if ($page === '') {
            return [INACCESSIBLE];
        }
        $xml = analyser_xml($page);
        if ($xml === null) {
            return [ILLISIBLE];
        }
        return match ($this->type) {
            ICECAST => $this->mesurerIcecast($xml),
            STEAMCAST => $this->mesurerSteamcast($xml),
            default => $this->mesurerShoutcast($xml),
        };
    }

    /** Empty when there is no answer. */
    private function lire(string $chemin): string
    {
        // Anything but a plain host and port could send the request, and its password, elsewhere.
        if (!preg_match('/^([\w.-]+|\[[\da-f:.]+\])$/iD', $this->hote) || !preg_match('/^\d{1,5}$/D', $this->port)) {
            return '';
        }
        $curl = curl_init("http://$this->hote:$this->port$chemin");
        curl_setopt_array($curl, [
            CURLOPT_RETURNTRANSFER => true,
            CURLOPT_FRESH_CONNECT => true,
            CURLOPT_FOLLOWLOCATION => true,
            CURLOPT_REDIR_PROTOCOLS => CURLPROTO_HTTP | CURLPROTO_HTTPS,
            CURLOPT_CONNECTTIMEOUT => 7,
            // One server that hangs must not cost the poll of all the others.
            CURLOPT_TIMEOUT => 15,
            CURLOPT_USERAGENT => 'Mozilla/4.0 (compatible; MSIE 5.01; Windows NT 5.0)',
            CURLOPT_HTTPAUTH => CURLAUTH_BASIC,
            CURLOPT_USERPWD => str_replace("\0", '', "$this->login:$this->passe"),
        ]);
        return (string) curl_exec($curl);
    }

    /** The source of that very mount, else the first one that differs from it only by case. */
    private function chercherSource(array $sources): ?SimpleXMLElement
    {
        $sansCasse = '/^' . preg_quote($this->montage, '/') . '$/iuD';
        $approchante = null;
        foreach ($sources as $source) {
            if (montage_de($source) === $this->montage) {
                return $source;
            }
            if (preg_match($sansCasse, montage_de($source))) {
                $approchante ??= $source;
            }
        }
        return $approchante;
    }

    /** The number of clients and their average listening time. */
    private function compter(array $clients, string $duree): array
    {
        $secondes = 0;
        foreach ($clients as $client) {
            $secondes += (int) $client->$duree;
            $this->adressesAuditeurs[] = (string) ($client->IP ?? $client->ip ?? $client->HOSTNAME);
        }
        return [count($clients), $secondes < 0 ? -1 : (int) round($secondes / max(count($clients), 1))];
    }

    private function mesurerShoutcast(SimpleXMLElement $xml): array
    {
        $etat = (string) $xml->STREAMSTATUS;
        if ($etat !== '1') {
            return [$etat === '0' ? COUPE : ILLISIBLE];
        }
        [$auditeurs, $moyenne] = $this->compter($xml->xpath('LISTENERS/LISTENER'), 'CONNECTTIME');
        return [EN_LIGNE, (int) $xml->MAXLISTENERS, $auditeurs, (int) $xml->BITRATE, $moyenne];
    }

    private function mesurerSteamcast(SimpleXMLElement $xml): array
    {
        $source = $this->chercherSource($xml->xpath('sources/source'));
        if ($source === null) {
            return [COUPE];
        }
        $this->auditeursDistincts = (int) $source->unique_nodes;
        $auditeurs = (int) $source->nodes;
        $moyenne = $auditeurs > 0 ? max((int) round((float) $source->average_connect_time), -1) : 0;
        return [EN_LIGNE, (int) $source->max_nodes, $auditeurs, (int) round((float) $source->bitrate), $moyenne];
    }

    private function mesurerIcecast(SimpleXMLElement $xml): array
    {
        if ($xml->getName() !== 'icestats') {
            return [ILLISIBLE];
        }
        $source = $this->chercherSource($xml->xpath('source'));
        if ($source === null) {
            return [COUPE];
        }
        // The list of clients knows the mount only by the server's own spelling.
        $liste = analyser_xml($this->lire('/admin/listclients?mount=' . rawurlencode(montage_de($source))));
        if (isset($liste->source)) {
            [$auditeurs, $moyenne] = $this->compter($liste->xpath('source[1]/listener'), 'Connected');
        } elseif (isset($source->stream_start) || isset($source->listener_peak)) {
            $auditeurs = $this->auditeursDistincts = (int) $source->listeners;
            $moyenne = $auditeurs > 0 ? -1 : 0;
        } else {
            // A mount whose source has left stays listed for as long as its fallback is live.
            return [COUPE];
        }
        return [EN_LIGNE, (int) $source->max_listeners, $auditeurs, (int) $source->bitrate, $moyenne];
    }
}

if (strlen(CLE) !== 64 || champ('key') === '' || !hash_equals(CLE, hash('sha256', champ('key')))) {
    http_response_code(403);
    exit;
}
if (!extension_loaded('curl')) {
    exit('CURL not installed. Contact your system administrator.');
}

libxml_use_internal_errors(true);
$adresses = [];
$sansAdresse = 0;
for ($rang = 0; isset($_POST["adresse$rang"]); $rang++) {
    $serveur = new Serveur($rang);
    echo implode('|', $serveur->mesurer()), "\0";
    // The program gives up after a long silence, not after a long poll.
    if (ob_get_level() > 0) {
        ob_flush();
    }
    flush();
    $adresses += array_flip($serveur->adressesAuditeurs);
    $sansAdresse += $serveur->auditeursDistincts;
}
if ($rang > 0) {
    echo "\0";
}
if (ENREGISTRER_AUDIENCE) {
    // A warning would spoil the end of the answer.
    @file_put_contents(FICHIER_AUDIENCE, (string) (count($adresses) + $sansAdresse), LOCK_EX);
}
