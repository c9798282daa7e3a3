<?php
/*
 * Tarvolen - the advertisers' web access.
 *
 * Tarvolen posts the campaigns and their spots here; advertisers open the same address to log in and follow them.
 * Needs PHP 8.2 with its mysqli, zip and xml extensions, and MySQL or MariaDB.
 */

// Fill in the access to your database.
const DB_HOST = 'your_host';
const DB_USER = 'your_user';
const DB_PASSWORD = 'your_password';
const DB_NAME = 'your_database';
const DB_PREFIX = 'tarvolen__ad_';

// The digest of the web access key, filled in by Tarvolen.
const KEY_HASH = '@@CLE@@';
// The time zone of the times shown: the station's, filled in by Tarvolen.
date_default_timezone_set('@@FUSEAU@@');

// Nothing needs changing below this line.

const WRONG_KEY = '-1';
const BAD_DATA = '-2';
const NO_DATABASE = '-3';

const MAX_DOCUMENT_BYTES = 256 * 1024 * 1024;
const ROWS_PER_STATEMENT = 2000;
const PLANNED = -2;
const DAY = 86400;
const TEXT_NODES = [
    XMLReader::TEXT => true, XMLReader::CDATA => true, XMLReader::WHITESPACE => true,
    XMLReader::SIGNIFICANT_WHITESPACE => true,
];

const ADVERTISERS = '`' . DB_PREFIX . 'advertisers`';
const CAMPAIGNS = '`' . DB_PREFIX . 'campaigns`';
const PLAYLIST = '`' . DB_PREFIX . 'playlist`';
const LOGS = '`' . DB_PREFIX . 'logs`';

function text_of(array $source, string $name): string
{
    return is_string($source[$name] ?? null) ? $source[$name] : '';
}

function is_authorised(): bool
{
    $key = text_of($_POST, 'key');
    return strlen(KEY_HASH) === 64 && $key !== '' && hash_equals(KEY_HASH, hash('sha256', $key));
}

function open_database(): mysqli
{
    mysqli_report(MYSQLI_REPORT_ERROR | MYSQLI_REPORT_STRICT);
    $db = @new mysqli(DB_HOST, DB_USER, DB_PASSWORD, DB_NAME);
    $db->set_charset('utf8mb4');

    $tables = [
        ADVERTISERS => "id INT PRIMARY KEY, name VARCHAR(255) NOT NULL, login VARCHAR(255) NOT NULL,
            passwd VARCHAR(255) NOT NULL, `key` VARCHAR(30) NOT NULL DEFAULT '', state TINYINT NOT NULL",
        CAMPAIGNS => 'id INT PRIMARY KEY, id_advertiser INT NOT NULL, name VARCHAR(255) NOT NULL,
            `start` BIGINT NOT NULL, `end` BIGINT NOT NULL, state TINYINT NOT NULL',
        PLAYLIST => 'id BIGINT AUTO_INCREMENT PRIMARY KEY, `date` BIGINT NOT NULL, id_campaign INT NOT NULL,
            position INT NOT NULL, listeners INT NOT NULL, INDEX (id_campaign, `date`)',
        LOGS => 'id BIGINT AUTO_INCREMENT PRIMARY KEY, `date` BIGINT NOT NULL, full_update TINYINT NOT NULL',
    ];
    foreach ($tables as $table => $columns) {
        $db->query("CREATE TABLE IF NOT EXISTS $table ($columns) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4");
    }
    if ($db->query('SHOW COLUMNS FROM ' . ADVERTISERS . " LIKE 'seal'")->num_rows === 0) {
        $db->query('ALTER TABLE ' . ADVERTISERS . " ADD seal CHAR(64) NOT NULL DEFAULT ''");
    }
    return $db;
}

// Import

/** Unpacks the document into a temporary file, without trusting the size that the archive states. */
function unpack_document(array $upload)
{
    $zip = new ZipArchive();
    $path = text_of($upload, 'tmp_name');
    if (!is_uploaded_file($path) || filesize($path) === 0 || $zip->open($path, ZipArchive::RDONLY) !== true) {
        throw new RuntimeException('unreadable archive');
    }
    $entry = $zip->getStream('advertisers.xml');
    $file = tmpfile();
    $size = $entry && $file ? stream_copy_to_stream($entry, $file, MAX_DOCUMENT_BYTES + 1) : false;
    if (!$size || $size > MAX_DOCUMENT_BYTES) {
        throw new RuntimeException('missing or oversized document');
    }
    return $file;
}

/** The text directly inside the element the reader is on, as SimpleXML reads it. Leaves the reader on its end. */
function text_inside(XMLReader $reader): string
{
    $text = '';
    $depth = $reader->depth;
    if (!$reader->isEmptyElement) {
        while ($reader->read() && $reader->depth > $depth) {
            if ($reader->depth === $depth + 1 && isset(TEXT_NODES[$reader->nodeType])) {
                $text .= $reader->value;
            }
        }
    }
    return $text;
}

/**
 * Moves the reader to the next element directly inside the one at $depth, and says whether there is one. Whatever
 * lies deeper is passed over, so a caller may leave the reader anywhere inside the last one.
 */
function next_child(XMLReader $reader, int $depth): bool
{
    while ($reader->read() && $reader->depth > $depth) {
        if ($reader->depth === $depth + 1 && $reader->nodeType === XMLReader::ELEMENT) {
            return true;
        }
    }
    return false;
}

/**
 * Reads the element the reader is on: the text of the first of each child named in $values, whose entries stay null
 * for a missing one, and the other children through $other. Leaves the reader on its end.
 */
function read_element(XMLReader $reader, array $values, ?callable $other = null): array
{
    $depth = $reader->depth;
    if (!$reader->isEmptyElement) {
        while (next_child($reader, $depth)) {
            $name = $reader->name;
            if (array_key_exists($name, $values)) {
                $values[$name] ??= text_inside($reader);
            } elseif ($other) {
                $other($name);
            }
        }
    }
    return $values;
}

/** The entries of a playlist, by date: a later entry of the same date replaces an earlier one in its place. */
function read_entries(XMLReader $reader, int $campaign): array
{
    $rows = [];
    $depth = $reader->depth;
    if (!$reader->isEmptyElement) {
        while (next_child($reader, $depth)) {
            if ($reader->name === 'entry') {
                $entry = read_element($reader, ['timestamp' => null, 'position' => null, 'listeners' => null]);
                $date = (int) $entry['timestamp'];
                $rows[$date] = [$date, $campaign, (int) $entry['position'], (int) $entry['listeners']];
            }
        }
    }
    return $rows;
}

function read_campaign(XMLReader $reader): array
{
    $id = (int) $reader->getAttribute('id');
    $rows = null;
    $campaign = read_element(
        $reader,
        ['name' => null, 'start' => null, 'end' => null, 'state' => null],
        function (string $name) use ($reader, $id, &$rows) {
            if ($name === 'playlist') {
                $rows ??= read_entries($reader, $id);
            }
        }
    );
    return ['id' => $id, 'rows' => $rows ?? []] + array_map(strval(...), $campaign);
}

function read_advertiser(XMLReader $reader): array
{
    $id = (string) $reader->getAttribute('id');
    $campaigns = [];
    $advertiser = read_element(
        $reader,
        ['name' => null, 'login' => null, 'passwd' => null, 'state' => null],
        function (string $name) use ($reader, &$campaigns) {
            if ($name === 'campaign') {
                $campaigns[] = read_campaign($reader);
            }
        }
    );
    return ['id' => $id, 'campaigns' => $campaigns] + array_map(strval(...), $advertiser);
}

/** The advertisers, one at a time, read as a stream. A DTD is refused, so no entity is ever loaded or expanded. */
function read_advertisers(string $path): Generator
{
    libxml_use_internal_errors(true);
    $reader = XMLReader::open($path, null, LIBXML_NONET);
    $recognised = false;
    for ($more = $reader->read(); $more; $more = $reader->depth === 1 ? $reader->next() : $reader->read()) {
        if ($reader->nodeType === XMLReader::DOC_TYPE) {
            throw new RuntimeException('DTD refused');
        }
        if ($reader->nodeType !== XMLReader::ELEMENT) {
            continue;
        }
        if ($reader->depth === 0) {
            $recognised = $reader->name === 'Tarvolen';
        } elseif ($reader->name === 'advertiser') {
            $advertiser = read_advertiser($reader);
            if (libxml_get_errors()) {
                throw new RuntimeException('unreadable advertiser');
            }
            yield $advertiser;
        }
    }
    if (!$recognised || libxml_get_errors()) {
        throw new RuntimeException('unreadable document');
    }
}

function clipped(string $text): string
{
    preg_match('/^.{0,255}/su', $text, $match);
    return $match[0];
}

function import_advertiser(mysqli_stmt $replace, array $advertiser, ?array $stored): void
{
    $login = clipped($advertiser['login']);
    $digest = strtolower($advertiser['passwd']);
    // password_verify is slow by design. This seal, which only the holder of the key can compute, spares it for as
    // long as the password stays the same.
    $seal = hash_hmac('sha256', $advertiser['id'] . ':' . $digest, 'seal:' . text_of($_POST, 'key'));
    $unchanged = $stored && (hash_equals($stored['seal'], $seal) || password_verify($digest, $stored['passwd']));

    $hash = '';
    if ($unchanged) {
        $hash = $stored['passwd'];
    } elseif ($digest !== '' && $digest !== md5('')) {
        $hash = password_hash($digest, PASSWORD_DEFAULT);
    }
    $replace->execute([
        (int) $advertiser['id'], clipped($advertiser['name']), $login, $hash, $seal,
        $unchanged && $stored['login'] === $login ? $stored['key'] : '', (int) $advertiser['state'] ? 1 : 0,
    ]);
}

/**
 * The spots of an import: a row replaces the one of its campaign and date that is stored. Rows go many to a
 * statement, whose values are all integers written out by PHP, so no text from outside reaches the SQL; such a
 * statement costs PHP and the server a fraction of binding each value.
 */
final class Playlist
{
    private array $pending = [];
    /** The latest date stored for each campaign that has rows. */
    private array $latest;
    private array $written = [];

    /** Once the plan has been deleted: most rows then come later than any that is stored, and replace none. */
    public function __construct(private mysqli $db)
    {
        $latest = $db->query('SELECT id_campaign, MAX(`date`) FROM ' . PLAYLIST . ' GROUP BY id_campaign')->fetch_all();
        $this->latest = array_map(intval(...), array_column($latest, 1, 0));
    }

    public function replace(int $campaign, array $rows): void
    {
        $latest = $this->latest[$campaign] ?? null;
        if ($latest !== null) {
            if (isset($this->written[$campaign])) {
                // The campaign came earlier in the document: its rows must be stored before they can be replaced.
                $this->flush();
            }
            $resent = array_filter(array_keys($rows), fn (int $date) => $date <= $latest);
            foreach (array_chunk($resent, ROWS_PER_STATEMENT) as $dates) {
                $this->db->query(sprintf(
                    'DELETE FROM %s WHERE id_campaign = %d AND `date` IN (%s)',
                    PLAYLIST,
                    $campaign,
                    implode(',', $dates)
                ));
            }
        }
        foreach ($rows as [$date, $id, $position, $listeners]) {
            $this->pending[] = sprintf('(%d,%d,%d,%d)', $date, $id, $position, $listeners);
            if (count($this->pending) === ROWS_PER_STATEMENT) {
                $this->flush();
            }
        }
        $this->written[$campaign] = true;
        if ($rows) {
            $this->latest[$campaign] = max($latest ?? PHP_INT_MIN, ...array_keys($rows));
        }
    }

    public function flush(): void
    {
        if ($this->pending) {
            $this->db->query(
                'INSERT INTO ' . PLAYLIST . ' (`date`, id_campaign, position, listeners) VALUES '
                    . implode(',', $this->pending)
            );
            $this->pending = [];
        }
    }
}

/** All or nothing. Returns the ids of the advertisers read. */
function import_document(mysqli $db, string $path, bool $complete): array
{
    $db->begin_transaction();
    $absent = array_column($db->query('SELECT * FROM ' . ADVERTISERS . ' FOR UPDATE')->fetch_all(MYSQLI_ASSOC), null, 'id');
    if ($complete) {
        $db->query('DELETE FROM ' . CAMPAIGNS);
        $absent = array_map(fn (array $row) => ['key' => ''] + $row, $absent);
    }
    $db->query('DELETE FROM ' . PLAYLIST . ($complete ? '' : ' WHERE listeners = ' . PLANNED));

    $replaceAdvertiser = $db->prepare(
        'REPLACE INTO ' . ADVERTISERS . ' (id, name, login, passwd, seal, `key`, state) VALUES (?, ?, ?, ?, ?, ?, ?)'
    );
    $replaceCampaign = $db->prepare(
        'REPLACE INTO ' . CAMPAIGNS . ' (id, id_advertiser, name, `start`, `end`, state) VALUES (?, ?, ?, ?, ?, ?)'
    );
    $playlist = new Playlist($db);
    $ids = [];
    foreach (read_advertisers($path) as $advertiser) {
        $ids[] = $id = (int) $advertiser['id'];
        import_advertiser($replaceAdvertiser, $advertiser, $absent[$id] ?? null);
        unset($absent[$id]);
        foreach ($advertiser['campaigns'] as $campaign) {
            $replaceCampaign->execute([
                $campaign['id'], $id, clipped($campaign['name']), (int) $campaign['start'], (int) $campaign['end'],
                (int) $campaign['state'] ? 1 : 0,
            ]);
            $playlist->replace($campaign['id'], $campaign['rows']);
        }
    }
    $playlist->flush();
    // Every document names all the advertisers: the others have been deleted, and lose their access.
    foreach (array_keys($absent) as $id) {
        $db->execute_query('DELETE FROM ' . ADVERTISERS . ' WHERE id = ?', [$id]);
    }

    $db->execute_query('INSERT INTO ' . LOGS . ' (`date`, full_update) VALUES (?, ?)', [time(), (int) $complete]);
    $db->execute_query('DELETE FROM ' . LOGS . ' WHERE `date` < ?', [time() - 365 * DAY]);
    $db->commit();
    return $ids;
}

function receive(mysqli $db, array $upload): string
{
    if (!is_authorised()) {
        return WRONG_KEY;
    }
    ignore_user_abort(true);
    $file = unpack_document($upload);
    $complete = (int) text_of($_POST, 'complete') !== 0;
    return implode('|', import_document($db, stream_get_meta_data($file)['uri'], $complete));
}

// Logging in

function new_login_key(): string
{
    $alphabet = 'abcdefghjkmnpqrstuvwxyzABCDEFGHJKMNPQRSTUVWXYZ0123456789';
    $key = '';
    while (strlen($key) < 30) {
        $key .= $alphabet[random_int(0, strlen($alphabet) - 1)];
    }
    return $key;
}

/** An empty key logs out. */
function remember(mysqli $db, array $advertiser, string $key): void
{
    $db->execute_query('UPDATE ' . ADVERTISERS . ' SET `key` = ? WHERE id = ?', [$key, $advertiser['id']]);
    $options = [
        'expires' => time() + 30 * DAY,
        'secure' => !in_array(text_of($_SERVER, 'HTTPS'), ['', 'off'], true),
        'httponly' => true,
        'samesite' => 'Lax',
    ];
    setcookie('AD_LOGIN', $key === '' ? '' : $advertiser['login'], $options);
    setcookie('AD_KEY', $key, $options);
}

/** Several advertisers may share a login: the secret tells them apart. */
function find_advertiser(mysqli $db, string $login, string $secret, callable $accepts): ?array
{
    if ($login === '' || $secret === '' || !preg_match('//u', $login)) {
        return null;
    }
    foreach ($db->execute_query('SELECT * FROM ' . ADVERTISERS . ' WHERE login = ? ORDER BY id', [$login]) as $row) {
        if ($accepts($row, $secret)) {
            return $row;
        }
    }
    return null;
}

// Pages

function html(string $text): string
{
    return htmlspecialchars($text, ENT_QUOTES | ENT_SUBSTITUTE | ENT_XHTML, 'UTF-8');
}

function french_date(int $time, bool $withYear = false): string
{
    $days = ['Dimanche', 'Lundi', 'Mardi', 'Mercredi', 'Jeudi', 'Vendredi', 'Samedi'];
    $withYear = $withYear || date('Y', $time) !== date('Y');
    return $days[date('w', $time)] . date($withYear ? ' d/m/Y - H:i' : ' d/m - H:i', $time);
}

function show_table(array $headings, mysqli_result $rows, string $none, callable $cells): void
{
    if ($rows->num_rows === 0) {
        echo '<p class="notice">', $none, '</p>';
        return;
    }
    echo '<div class="card"><table><thead><tr><th>', implode('</th><th>', $headings), '</th></tr></thead><tbody>';
    foreach ($rows as $row) {
        echo '<tr><td>', implode('</td><td>', array_map(html(...), $cells($row))), "</td></tr>\n";
    }
    echo '</tbody></table></div>';
}

function show_campaigns(mysqli $db, int $advertiser): void
{
    show_table(
        ['Campagne', 'Etat', 'Début', 'Fin'],
        $db->execute_query('SELECT * FROM ' . CAMPAIGNS . ' WHERE id_advertiser = ? ORDER BY name', [$advertiser]),
        'Aucune campagne',
        fn (array $row) => [
            $row['name'], $row['state'] ? 'OK' : 'Suspendue', french_date($row['start'], true),
            french_date($row['end'], true),
        ]
    );
}

function show_spots(mysqli $db, int $advertiser, bool $past): void
{
    // A planned spot whose time has gone by did not air: it is on neither page.
    $which = $past ? 'listeners > ? ORDER BY `date` DESC' : 'listeners = ? AND `date` > UNIX_TIMESTAMP() ORDER BY `date`';
    $rows = $db->execute_query(
        'SELECT `date`, name, position, listeners FROM ' . PLAYLIST . ' JOIN ' . CAMPAIGNS . " AS c ON c.id = id_campaign
        WHERE id_advertiser = ? AND $which, position",
        [$advertiser, PLANNED]
    );
    show_table(
        ['Date', 'Campagne', 'Rang de passage', ...($past ? ['Auditeurs'] : [])],
        $rows,
        $past ? 'Aucun historique' : 'Aucune programmation',
        fn (array $row) => [
            french_date($row['date']), $row['name'], $row['position'],
            ...($past ? [$row['listeners'] < 0 ? 'N/C' : $row['listeners']] : []),
        ]
    );
}

function show_account(mysqli $db, array $advertiser): void
{
    echo '<div class="head"><h1><small>Annonceur</small>', html($advertiser['name']),
        '</h1><a href="?logout">Déconnexion</a></div>';
    if (!$advertiser['state']) {
        echo '<p class="notice">Accès inactif.</p>';
        return;
    }

    $pages = ['campaigns' => 'Campagnes', 'history' => 'Historique', 'programming' => 'Programmation'];
    $page = isset($pages[text_of($_GET, 'page')]) ? $_GET['page'] : 'campaigns';
    echo '<div class="tabs">';
    foreach ($pages as $name => $caption) {
        echo '<a href="?page=', $name, '"', $name === $page ? ' class="current"' : '', '>', $caption, '</a>';
    }
    echo '</div>';
    if ($page === 'campaigns') {
        show_campaigns($db, $advertiser['id']);
    } else {
        show_spots($db, $advertiser['id'], $page === 'history');
    }
}

function show_login_form(): void
{
    echo '<form class="card" method="post" action="?"><h1>Authentification requise</h1>
<p><label for="login">Login :</label><input type="text" id="login" name="login" maxlength="255" /></p>
<p><label for="passwd">Mot de passe :</label><input type="password" id="passwd" name="passwd" maxlength="255" /></p>
<p><button type="submit">Connexion</button></p></form>';
}

function show_page(mysqli $db, ?array $advertiser): void
{
    header('Content-Type: text/html; charset=UTF-8');
    header('Cache-Control: no-store');
    echo <<<'HTML'
        <!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Strict//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd">
        <html xmlns="http://www.w3.org/1999/xhtml" xml:lang="fr" lang="fr">
        <head>
        <meta name="viewport" content="width=device-width, initial-scale=1" />
        <title>Espace annonceurs</title>
        <style type="text/css">
        * { box-sizing: border-box; }
        body { max-width: 60rem; margin: 0 auto; padding: 2rem 1rem; background: #f6f4f1; color: #26324b;
               font: 16px/1.45 system-ui, sans-serif; }
        h1 { margin: 0; font-size: 1.5rem; overflow-wrap: anywhere; }
        small { display: block; color: #62626a; font-size: .85rem; font-weight: normal; }
        a { color: #a8430e; }
        .head { display: flex; gap: 1rem; align-items: center; justify-content: space-between; margin-bottom: 1.5rem; }
        .tabs { display: flex; flex-wrap: wrap; gap: .25rem; margin-bottom: 1rem; }
        .tabs a, button { padding: .5rem 1rem; border: 0; border-radius: 6px; font: inherit; text-decoration: none; }
        .tabs .current, button { background: #b8490f; color: #fff; cursor: pointer; }
        .card, .notice { overflow-x: auto; border: 1px solid #e0dbd4; border-radius: 8px; background: #fff; }
        .notice { margin: 0; padding: 2rem; color: #62626a; text-align: center; }
        table { width: 100%; border-collapse: collapse; font-variant-numeric: tabular-nums; }
        th, td { padding: .55rem 1rem; text-align: left; }
        th { color: #62626a; font-size: .85rem; }
        td { border-top: 1px solid #eeeae4; }
        form { max-width: 24rem; margin: 10vh auto 0; padding: 2rem 2rem 1rem; }
        input, button { width: 100%; margin-top: .25rem; }
        input { padding: .5rem; border: 1px solid #b9b4ac; border-radius: 6px; font: inherit; }
        </style>
        </head>
        <body>
        HTML;
    $advertiser ? show_account($db, $advertiser) : show_login_form();
    echo "</body>\n</html>\n";
}

/**
 * A hash made as the stored ones are, of an empty password, which no login accepts: checked when no advertiser's was, so
 * that an unknown login takes as long to refuse as a wrong password, and logins cannot be found by timing.
 */
const DUMMY_HASH = '$2y$10$R0/zg2pOPn1rvpfsDI5lHumnsC.tPWWxKpK7X6bWIysZat.dzelOC';

function serve(mysqli $db): void
{
    if (isset($_POST['login'])) {
        $checked = 0;
        $password = text_of($_POST, 'passwd');
        $advertiser = find_advertiser(
            $db,
            trim(text_of($_POST, 'login')),
            $password,
            function (array $row, string $password) use (&$checked) {
                ++$checked;
                return password_verify(md5($password), $row['passwd']);
            }
        );
        // A refusal checks as many hashes whatever the login, as many as the most advertisers that share one.
        if (!$advertiser) {
            $shared = $db->query('SELECT COUNT(*) FROM ' . ADVERTISERS . ' GROUP BY login ORDER BY 1 DESC LIMIT 1');
            for ($most = max(1, (int) ($shared->fetch_row()[0] ?? 0)); $checked < $most; ++$checked) {
                password_verify(md5($password), DUMMY_HASH);
            }
        }
        if ($advertiser) {
            remember($db, $advertiser, new_login_key());
        }
    } else {
        $advertiser = find_advertiser(
            $db,
            text_of($_COOKIE, 'AD_LOGIN'),
            text_of($_COOKIE, 'AD_KEY'),
            fn (array $row, string $key) => hash_equals($row['key'], $key)
        );
        if ($advertiser && isset($_GET['logout'])) {
            remember($db, $advertiser, '');
            $advertiser = null;
        }
    }
    show_page($db, $advertiser);
}

try {
    $db = open_database();
} catch (mysqli_sql_exception) {
    exit(NO_DATABASE);
}

try {
    if (isset($_FILES['advertisers'])) {
        echo receive($db, $_FILES['advertisers']);
    } elseif (text_of($_SERVER, 'REQUEST_METHOD') === 'POST' && !$_POST) {
        // PHP has dropped an upload larger than post_max_size.
        echo BAD_DATA;
    } else {
        serve($db);
    }
} catch (Throwable $error) {
    // A transaction left open is rolled back with the connection.
    error_log('Tarvolen: ' . $error->getMessage());
    echo BAD_DATA;
}
